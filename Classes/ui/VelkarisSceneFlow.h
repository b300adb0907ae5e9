#pragma once

#include "ui/QuestClearReward.h"

#include <string>
#include <vector>

namespace eng {
class Scene;
}

namespace velkaris {

class HttpDataNewQuestFriendArrayResponse;
class HttpDataNewQuestResultSettingNormalResponse;
class KanvoSceneDelegate;
class QuestBattleModel;
class QuestNormalBattleInputDto;
struct QuestBattleResultInput;

// What comes after a screen. A screen never builds the next one: it tells
// the flow what happened or what it opens, and the flow makes the next
// screen and shows it the way that hand-over always does (replaced, pushed,
// with or without its fade). The flow also holds the battle and ends it,
// in one place.
// The game's flow is installed once at start-up; a test may put its own in.
class VelkarisSceneFlow {
public:
    // The installed flow; null before start-up installs one.
    static VelkarisSceneFlow* getInstance();
    // Null takes the installed one out.
    static void setInstance(VelkarisSceneFlow* flow);

    // --- start-up
    // The caution page, which the maker's splash opens after itself.
    virtual eng::Scene* createCautionSplash() = 0;
    // The caution page is over: the download screen for the title, in a
    // white fade.
    virtual void openDownloadForTitle() = 0;
    // The title's downloads are done: the home screen replaces the running
    // one and the title is pushed over it.
    virtual void openHomeWithTitle() = 0;
    // The title in place of the running screen (a battle still held ends
    // before it is made).
    virtual void openTitle() = 0;
    // The home screen every native screen hands back to (null when none
    // is up).
    virtual KanvoSceneDelegate* getHomeScreen() = 0;

    // --- the quest screens; each opens in place of the running screen and
    // answers false (nothing changed) when the screen could not be made. The
    // quest maps and the list end a battle still held before they are made.
    virtual bool openQuestMap(KanvoSceneDelegate* delegate, bool missionClear, bool tutorialClear,
                              std::vector<QuestClearReward> rewards) = 0;
    // The quest map after the battle records went, in a black fade.
    virtual bool openQuestMapAfterRecords(KanvoSceneDelegate* delegate) = 0;
    virtual bool openQuestList(KanvoSceneDelegate* delegate, int mapId, int missionId, float spotX, float spotY,
                               bool returning) = 0;
    virtual bool openFriend(KanvoSceneDelegate* delegate, int mapId, float spotX, float spotY, int missionId,
                            int questId, int progressType) = 0;
    // On true the deck choice keeps friends.
    virtual bool openDeck(KanvoSceneDelegate* delegate, int mapId, float spotX, float spotY, int missionId,
                          int questId, int progressType, int friendRow,
                          HttpDataNewQuestFriendArrayResponse* friends) = 0;
    virtual bool openPreparation(KanvoSceneDelegate* delegate, int mapId, int missionId, int questId,
                                 int progressType, std::string friendUserId, std::string deckId, bool tutorial) = 0;

    // --- the battle, from the preparation to the last result page. The
    // flow holds it (its input, its model with the reference the
    // preparation made, and the script state) and ends it in its own
    // hand-overs: every one that leaves the battle (given up, retired, the
    // records send, the tutorial clear, the quest map or the title after
    // the last result page, my page) ends the battle it holds. The end:
    // the script state is closed first (nothing in it may reach a battle
    // already freed), then the model lets go of its waves and grids and of
    // that reference, then the input is deleted. The screens only borrow
    // the input and the model, and forget them once they leave.
    // The preparation has built the battle: the flow holds it from now on
    // (another one still held is ended first; the same one again changes
    // nothing).
    virtual void beginBattle(QuestNormalBattleInputDto* input, QuestBattleModel* model) = 0;
    // The battle the flow holds; null when none.
    virtual QuestNormalBattleInputDto* getBattleInput() = 0;
    virtual QuestBattleModel* getBattleModel() = 0;
    // A screen that still held the battle went without a hand-over (a
    // preparation freed during its fade): the battle ends.
    virtual void battleAbandoned() = 0;
    // The preparation's battle is ready: the story before it when the
    // quest has one, else its first wave; on true the next screen has it.
    virtual bool startBattle(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input, QuestBattleModel* model,
                             bool tutorial) = 0;
    // The story before the battle is over: the first wave.
    virtual void storyBeforeBattleEnded(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                        QuestBattleModel* model) = 0;
    // A wave won that was not the last: the battle screen of the next one
    // (the model has moved on already).
    virtual void waveWon(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input, QuestBattleModel* model,
                         bool tutorial) = 0;
    // The battle is lost (the script state stays open: a continue brings
    // it back): the question whether to revive.
    virtual void waveLost(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                          QuestBattleModel* model) = 0;
    // The continue screens, each in place of the running one.
    virtual void openRecoveryConfirm(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                     QuestBattleModel* model) = 0;
    virtual void openItemUse(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                             QuestBattleModel* model) = 0;
    virtual void openCoinPurchase(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                  QuestBattleModel* model) = 0;
    // A continue was taken: the battle screen again, resumed.
    virtual void resumeBattle(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                              QuestBattleModel* model) = 0;
    // The last wave is won: the script state is closed, then the story
    // after the battle, then the result pages.
    virtual void battleWon(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                           QuestBattleModel* model) = 0;
    virtual bool storyAfterBattleEnded(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                       QuestBattleModel* model) = 0;
    // The result pages after the first; on true the page keeps result.
    virtual bool openWinResult(const QuestBattleResultInput& battle,
                               HttpDataNewQuestResultSettingNormalResponse* result) = 0;
    virtual bool openSkillChain(const QuestBattleResultInput& battle,
                                HttpDataNewQuestResultSettingNormalResponse* result) = 0;
    // Given up on the question whether to revive: the quest map is made
    // while the battle is still whole, then the battle ends; the change of
    // scene waits for the next frame.
    virtual void battleGivenUp(KanvoSceneDelegate* delegate) = 0;
    // Retired from the battle's menu: the quest list of the battle's map
    // and mission at the spot (0, 0), made while the battle is still whole,
    // then the battle ends.
    virtual void battleRetired(KanvoSceneDelegate* delegate, int mapId, int missionId) = 0;

    // --- after a battle, and the tutorial
    // The battle records to send (a retire, a script error); a battle still
    // held ends before the screen is made.
    virtual void openRecordsSend(KanvoSceneDelegate* delegate) = 0;
    // The same for the tutorial clear.
    virtual void openTutorialClear(KanvoSceneDelegate* delegate) = 0;

    // --- the home screen's own
    // The native screen over the home screen is left: a battle still held
    // ends, the screen is popped and the home screen below takes over (the
    // screen then tells it what to show).
    virtual void closeNativeScreen() = 0;
    // The native screens the home screen pushes over itself once it has
    // blanked its page, with it as their delegate; null when one cannot be
    // made.
    virtual eng::Scene* createTitleForHome() = 0;
    virtual eng::Scene* createSettingForHome(KanvoSceneDelegate* home) = 0;
    virtual eng::Scene* createPresentBoxForHome(KanvoSceneDelegate* home) = 0;
    // The tutorial battle's preparation while the tutorial is not complete,
    // else the quest map.
    virtual eng::Scene* createQuestForHome(KanvoSceneDelegate* home) = 0;
    // The developer menu pushed over the home screen (nothing in a build
    // without the developer tools).
    virtual void openDeveloperMenu() = 0;

protected:
    ~VelkarisSceneFlow() = default;
};

} // namespace velkaris
