#pragma once

#include "api/managers/QuestBattlePrepareInitNetworkManagerDelegate.h"
#include "api/managers/S2LogUploadNetworkManagerDelegate.h"
#include "battle/scene/SkillClassErrorDialogLayerDelegate.h"
#include "common/ui/CommonXTLayer.h"
#include "ui/KanvoFooterLayerDelegate.h"
#include "ui/VelkarisLoadingLayerDelegate.h"
#include "ui/VelkarisSceneFunction.h"

#include <string>
#include <vector>

namespace eng {
class Scene;
}

namespace velkaris {

class KanvoSceneDelegate;
class QuestBattleModel;
class QuestNormalBattleInputDto;
class QuestStorySummary;
class VelkarisCardRowArrayResponse;
class VelkarisLoadingLayer;

// The screen between the choice of a deck (or the start of the tutorial
// battle) and the battle: loading art while the preparation chain runs, then
// the battle's input object, the battle model with one wave model per wave of
// the quest's master row, the battle and skill scripts, and a 0.2 s fade into
// the story before the battle or, without one, the battle itself. A script
// that does not load leaves one battle record and the skill class error
// dialog, whose button goes to the battle-record upload. Records an earlier
// upload left on the device are sent before the chain starts and deleted only
// once the server has taken them. Touches do nothing.
//
// The screen owns every answer of the chain from the success call on, and the
// input object and battle model it builds from them until it hands them to
// the next screen; whatever it still holds when it goes (no wave, a script
// error, a screen that could not be made) it frees. Once it is leaving
// (hand-over, my page, title, upload), further answers, retries and dialog
// presses are ignored, so no next screen is built twice.
class QuestBattlePrepareScene : public corvane::CommonXTLayer,
                                public KanvoFooterLayerDelegate,
                                public VelkarisSceneFunction,
                                public VelkarisLoadingLayerDelegate,
                                public QuestBattlePrepareInitNetworkManagerDelegate,
                                public SkillClassErrorDialogLayerDelegate,
                                public S2LogUploadNetworkManagerDelegate {
public:
    // The loading art's container, faded out at the hand-over.
    static constexpr int kLoadingArtTag = 999;
    static constexpr int kLoadingArtOrder = 100;
    static constexpr int kLoadingEffectOrder = 105;
    static constexpr int kLoadingLayerOrder = 200;
    static constexpr float kStartDelay = 0.15f;
    static constexpr float kFadeOutTime = 0.2f;

    // The deck choice opens it with (delegate, its ids, the friend's user id,
    // the deck id, false); the tutorial battle with (web view scene, 0, 0, 1,
    // 1, "-1", "tutorial", true). A new scene holding create(...).
    static eng::Scene* createScene(KanvoSceneDelegate* delegate, int mapId, int missionId, int questId,
                                   int questProgressType, std::string friendUserId, std::string deckId,
                                   bool tutorial);
    // Autoreleased; null when init fails.
    static QuestBattlePrepareScene* create(KanvoSceneDelegate* delegate, int mapId, int missionId, int questId,
                                           int questProgressType, std::string friendUserId, std::string deckId,
                                           bool tutorial);

    QuestBattlePrepareScene();
    // Detaches itself from the manager; a battle it built and never handed
    // on ends with it (the flow ends it).
    ~QuestBattlePrepareScene() override;

    // "bgm/hanyou", but not played: the music that plays goes on.
    std::string getPlayDefaultBgm() override;
    bool isPlayDefaultBgm() override;

    using corvane::CommonXTLayer::init;
    virtual bool init(KanvoSceneDelegate* delegate, int mapId, int missionId, int questId, int questProgressType,
                      std::string friendUserId, std::string deckId, bool tutorial);
    // The delayed start: the loading layer, which starts the chain.
    void onEnterDownloadQuestBattlePrepare(float dt);

    // The records an earlier upload left, sent or not: the chain starts.
    void onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(int resultType) override;
    void onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(int statusCode) override;

    // Both run the whole chain.
    void onStartLoading(int requestType) override;
    void onStopLoading() override;
    void onReconnectStart(int requestType) override;
    // The title screen in the tutorial, else my page.
    void onReconnectCancelled(int requestType) override;

    // Builds the battle, loads the scripts and leaves for the story or the
    // battle, or shows the error dialog.
    void onHttpJsonRequestSuccess_QuestBattlePrepareInitNetworkManager(
        std::string battleId, HttpDataNewQuestDeckArrayResponse* deck,
        HttpDataNewQuestFriendDeckArrayResponse* friendDeck, std::vector<HttpDataNewQuestEnemyArrayResponse*> enemies,
        QuestStorySummary* storyBeforeBattle, QuestStorySummary* storyWinBattle) override;
    // Nothing more: the loading layer asks the question.
    void onHttpJsonRequestFailed_QuestBattlePrepareInitNetworkManager(int statusCode) override;

    using VelkarisSceneFunction::onClickKanvoMenuButton;
    void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                std::string name) override;
    // The error dialog's button: the battle record upload, which goes on to
    // the quest map.
    void onSkillClassErrorDialogOneBtnLeftButton() override;

    int getMapId() const;
    int getMissionId() const;
    int getQuestId() const;
    int getQuestProgressType() const;
    const std::string& getFriendUserId() const;
    const std::string& getDeckId() const;
    bool isTutorialFlag() const;
    KanvoSceneDelegate* getSceneDelegate() const;
    VelkarisLoadingLayer* getLoadingLayer() const;
    // What the screen has built and not handed over yet; null otherwise.
    QuestNormalBattleInputDto* getBattleInput() const;
    QuestBattleModel* getBattleModel() const;
    bool isLeaving() const;

protected:
    // Opens the battle script state (LuaConnectionManager) and loads the
    // battle scripts and the given skill classes; the name of the script
    // that failed, or "" when every one loaded.
    virtual std::string loadBattleScripts(const std::vector<std::string>& skillClasses);
    // Closes the battle script state.
    virtual void closeBattleScripts();
    // SkillClassErrorDialogLayer::create(message, buttonText), with this
    // screen as its delegate, shown over the screen.
    virtual void showSkillClassErrorDialog(const std::string& message, const std::string& buttonText);

private:
    void addLoadingArt();
    // Records left on the device go to the server first; the tutorial
    // battle's are deleted unsent.
    void sendLeftRecords();
    void scheduleStart();
    void runChain();
    // Adds the quest's waves to the battle model; the quest background (or
    // "1" without a master row) and whether a wave was found.
    bool addQuestWaves(std::string* questBg);
    // The skill class of every skill of every row, empty names left out.
    static void addSkillClasses(const VelkarisCardRowArrayResponse* rows, std::vector<std::string>* skillClasses);
    void onLoadBattleScriptsFailed(const std::string& script);
    // The fade's end: the story before the battle, else the battle.
    void handOverBattle();
    // Forgets the battle borrowed from the flow: handed on, or left with a
    // hand-over that ends it.
    void forgetBattle();
    // Pops the screen and hands my page to the delegate.
    void leaveForMyPage();

    int m_mapId = 0;
    int m_missionId = 0;
    int m_questId = 0;
    int m_questProgressType = 0;
    std::string m_friendUserId;
    std::string m_deckId;
    bool m_isTutorialFlag = false;
    VelkarisLoadingLayer* m_loadingLayer = nullptr;
    KanvoSceneDelegate* m_sceneDelegate = nullptr;
    // The battle built here, borrowed from the flow (which holds the model's
    // reference made here) until it is handed on.
    QuestNormalBattleInputDto* m_battleInput = nullptr;
    QuestBattleModel* m_battleModel = nullptr;
    bool m_isLeaving = false;
    bool m_isStartScheduled = false;
};

} // namespace velkaris
