#pragma once

#include "platform/host/BattlePlayer.h"
#include "platform/host/GesturePlayer.h"

#include <set>
#include <string>
#include <vector>

// The host's automatic player of a road (--road NAME): it plays the start-up
// road (the title's button, the first dialog's "はい"), then the road's own
// part, screen by screen, only through touches, keys and page messages, and
// reading only what the screens show (SceneReader). Whether the road was
// walked is read from the client's state alone, so a road can be walked
// against any game server. A road ends once its last screen (below) has
// settled: no loading layer shown and no transfer on the wire, so that what
// that screen asks the server is part of the road.
//   startup       my page or the tutorial page shows
//   battle        from my page through a won quest and its result pages back
//                 to the quest map
//   defeat-item   lost, continued with a recovery item, won: as battle
//   defeat-coin   the same, the item bought with premium currency
//   give-up       lost and given up: back on the quest map
//   retire        the menu's retire in the second wave: back on the quest list
//   script-error  the error dialog's "戻る", the records sent, the quest map
//   tutorial      a new player's tutorial battle, the tutorial clear screen
//                 and the quest map
class RoadPlayer {
public:
    enum class Road { Startup, Battle, DefeatItem, DefeatCoin, GiveUp, Retire, ScriptError, Tutorial };

    // The names in the order above.
    static const std::vector<std::string>& roadNames();
    static bool parseRoad(const std::string& name, Road* road);

    explicit RoadPlayer(Road road);

    // Before a frame: the touch events that are due.
    void beforeFrame(double now);
    // After a frame: one look at the screen; may start a gesture or send a
    // page message. `now`: seconds of the virtual clock since the start.
    void afterFrame(double now);
    bool isWalked() const;
    // The same screen for longer than any step of a road takes (a
    // hand-over the game lacks): the run need not wait for its time limit.
    bool isStuck(double now) const;
    // How long the screen shown now may stand still.
    double stuckAfter() const;
    static constexpr double kStuckSeconds = 120.0;
    static constexpr double kStuckBattleSeconds = 600.0;
    // Lifts a finger still down.
    void stop();

    const std::string& getName() const;
    // The scene graph of each screen as the player waits on it, appended to
    // that file (--dump-screens).
    void setDumpPath(const std::string& path);
    // For the host's "why" lines: where the road stopped and what the player
    // waited for there.
    std::vector<std::string> explainStop() const;

private:
    void enterScreen(const std::string& screen, double now);
    // The road's last screen shows (it may not have settled yet).
    bool isAtEnd(const std::string& screen) const;
    // Why the running screen has not settled: its loading layer is shown or
    // a transfer is on the wire; "" once neither holds.
    static std::string whyUnsettled();
    void dumpScreen(const std::string& screen, double now);
    bool answerStartUpDialog(double now);
    bool answerOtherDialog(double now);
    void playWebView(double now);
    void playQuestMap(double now);
    void playList(double now, double settle);
    void playDeck(double now);
    void playStory(double now);
    void playDefeat(double now);
    void tapThrough(double now, double every);
    void tapText(const std::string& text, double now);
    // The page the home screen shows below the game server root ("mypage"),
    // "" while it loads or is covered.
    static std::string shownPage();
    void wait(const std::string& what);
    // Since the screen entered.
    double onScreenFor(double now) const;

    Road m_road;
    std::string m_name;
    GesturePlayer m_gestures;
    BattlePlayer m_battle;

    std::string m_screen;
    // Only compared: which scene the screen is.
    const void* m_scene = nullptr;
    double m_screenSince = 0.0;
    double m_nextMove = 0.0;
    int m_screenMoves = 0;
    std::string m_waiting;
    std::set<std::string> m_seen;
    std::size_t m_dialogs = 0;
    double m_lastDialogAt = -1.0;
    int m_dialogsAnswered = 0;

    std::string m_dumpPath;
    std::string m_dumpedKey;
    double m_dumpedAt = 0.0;

    bool m_startUpWalked = false;
    bool m_walked = false;
    int m_battleScreens = 0;
    bool m_lost = false;
    bool m_gaveUp = false;
    bool m_continued = false;
    bool m_boughtCoins = false;
    bool m_results = false;
    bool m_scriptError = false;
};
