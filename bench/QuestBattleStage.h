#pragma once

#include "tools/gameserver/GameServer.h"
#include "ui/KanvoSceneDelegate.h"

#include <functional>
#include <string>
#include <vector>

struct lua_State;

namespace eng {
class Scene;
} // namespace eng

namespace velkaris {
class QuestBattleModel;
class QuestNormalBattleInputDto;
class QuestNormalBattleScene;
} // namespace velkaris

// The battle of the battle road in this process: quest 1 of the game-server
// stand-in (its deck and the enemies of its two waves, as the preparation
// screen hands them over), its battle scripts where the download puts them,
// played to the win story through touches as a player plays it: each card
// that can still act is dragged to the free square it reaches nearest to an
// enemy, then the phase button and the question's "end" button are tapped.
// The stand-in answers whatever the battle asks on the way.
//
// Battles may follow one another; after each, everything is given up as the
// game gives it up when a battle ends: the scenes go (the quest map takes
// over), the script state is closed, the battle triple is freed.
class QuestBattleStage {
public:
    struct Hooks {
        // The CPU time of the main thread for one frame and its wall time,
        // the player's touches before it included (nanoseconds).
        std::function<void(double cpu, double wall)> frame;
        // Once the scripts are loaded, before the battle screen opens.
        std::function<void(lua_State*)> scriptsLoaded;
        // Before the player plays turn n (from 1, counted over both waves).
        std::function<void(lua_State*, int)> turn;
    };

    // The program's one stage: its stand-in and folder serve every battle.
    static QuestBattleStage* getInstance();

    // One battle from the battle screen's first frame to the win story.
    // False, with the reason, when the battle is not won.
    bool play(const Hooks& hooks, std::string* reason);
    // The player turns of the last battle.
    int getTurns() const { return m_turns; }
    // Battles played in this process so far.
    int getBattlesPlayed() const { return m_battlesPlayed; }
    // The device's writable folder ("" before the first battle).
    const std::string& getWritablePath() const { return m_writablePath; }

    // The main thread's CPU clock and the wall clock (nanoseconds).
    static double threadCpuNanoseconds();
    static double wallNanoseconds();

private:
    QuestBattleStage();
    ~QuestBattleStage();

    // The web view below the battle, which the battle hands control back to.
    class WebView final : public velkaris::KanvoSceneDelegate {
    public:
        void onCallbackFromKanvoSceneToWebView(velkaris::WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE,
                                               std::string) override
        {
        }
    };

    bool begin(std::string* reason);
    bool open(std::string* reason);
    bool playToWin(std::string* reason);
    void playTurn(velkaris::QuestNormalBattleScene* screen);
    void frames(double seconds);
    void frame();
    void release();
    static void tapWidget(const std::string& name);

    gameserver::GameServer m_server;
    bool m_begun = false;
    std::string m_writablePath;
    std::string m_deck;
    std::vector<std::string> m_enemies;
    std::vector<std::string> m_skillClasses;
    WebView m_webView;
    Hooks m_hooks;
    // The touches' cost, counted into the frame after them.
    double m_inputNanoseconds = 0.0;
    double m_inputWallNanoseconds = 0.0;
    int m_turns = 0;
    int m_battlesPlayed = 0;
    velkaris::QuestNormalBattleInputDto* m_input = nullptr;
    velkaris::QuestBattleModel* m_battle = nullptr;
};
