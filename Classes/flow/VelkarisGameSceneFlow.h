/*
 * Declares the singleton behind the VelkarisSceneFlow interface, through which one screen hands
 * over to the next without naming the other's class. The quest steps carry the player's selection
 * (map, mission, quest, progress type) as arguments, since the class has no fields for it, so a
 * step must pass on what the next one needs. The battle steps share state instead: the input and
 * model pair held in the two fields, which beginBattle, the two getters and endBattle are about.
 */
#pragma once

#include "ui/VelkarisSceneFlow.h"

namespace velkaris {

// The game's flow: the one place that builds screens for other screens and
// holds and ends the battle. Installed by the app-init hook; lives to the
// end.
class VelkarisGameSceneFlow : public VelkarisSceneFlow {
public:
    // The constructor and destructor are private, so code outside the class can reach the object
    // only through here and can neither build a second one nor delete it.
    static VelkarisGameSceneFlow* getInstance();

    eng::Scene* createCautionSplash() override;
    void openDownloadForTitle() override;
    void openHomeWithTitle() override;
    void openTitle() override;
    KanvoSceneDelegate* getHomeScreen() override;

    // rewards comes by value, so the call works on its own vector and does not depend on how long
    // the caller's list lives.
    bool openQuestMap(KanvoSceneDelegate* delegate, bool missionClear, bool tutorialClear,
                      std::vector<QuestClearReward> rewards) override;
    bool openQuestMapAfterRecords(KanvoSceneDelegate* delegate) override;
    bool openQuestList(KanvoSceneDelegate* delegate, int mapId, int missionId, float spotX, float spotY,
                       bool returning) override;
    bool openFriend(KanvoSceneDelegate* delegate, int mapId, float spotX, float spotY, int missionId, int questId,
                    int progressType) override;
    bool openDeck(KanvoSceneDelegate* delegate, int mapId, float spotX, float spotY, int missionId, int questId,
                  int progressType, int friendRow, HttpDataNewQuestFriendArrayResponse* friends) override;
    // Here the friend is named by a user id string, held by value, and no longer by a row in a
    // friend response as in openDeck, so this step does not need that response.
    bool openPreparation(KanvoSceneDelegate* delegate, int mapId, int missionId, int questId, int progressType,
                         std::string friendUserId, std::string deckId, bool tutorial) override;

    void beginBattle(QuestNormalBattleInputDto* input, QuestBattleModel* model) override;
    // Null until a battle has been set, as both fields start out null. The pointer is borrowed: do
    // not keep it past the end of the battle.
    QuestNormalBattleInputDto* getBattleInput() override;
    QuestBattleModel* getBattleModel() override;
    void battleAbandoned() override;
    bool startBattle(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input, QuestBattleModel* model,
                     bool tutorial) override;
    void storyBeforeBattleEnded(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                QuestBattleModel* model) override;
    void waveWon(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input, QuestBattleModel* model,
                 bool tutorial) override;
    void waveLost(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input, QuestBattleModel* model) override;
    void openRecoveryConfirm(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                             QuestBattleModel* model) override;
    void openItemUse(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input, QuestBattleModel* model) override;
    void openCoinPurchase(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                          QuestBattleModel* model) override;
    void resumeBattle(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                      QuestBattleModel* model) override;
    void battleWon(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input, QuestBattleModel* model) override;
    bool storyAfterBattleEnded(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                               QuestBattleModel* model) override;
    // battle is only sure to live for the length of the call, so what a screen needs later must be
    // copied out of it.
    bool openWinResult(const QuestBattleResultInput& battle,
                       HttpDataNewQuestResultSettingNormalResponse* result) override;
    bool openSkillChain(const QuestBattleResultInput& battle,
                        HttpDataNewQuestResultSettingNormalResponse* result) override;
    void battleGivenUp(KanvoSceneDelegate* delegate) override;
    void battleRetired(KanvoSceneDelegate* delegate, int mapId, int missionId) override;

    void openRecordsSend(KanvoSceneDelegate* delegate) override;
    void openTutorialClear(KanvoSceneDelegate* delegate) override;

    void closeNativeScreen() override;
    eng::Scene* createTitleForHome() override;
    eng::Scene* createSettingForHome(KanvoSceneDelegate* home) override;
    eng::Scene* createPresentBoxForHome(KanvoSceneDelegate* home) override;
    eng::Scene* createQuestForHome(KanvoSceneDelegate* home) override;
    void openDeveloperMenu() override;

private:
    VelkarisGameSceneFlow() = default;
    // Defaulted, so it frees neither battle pointer; releasing them is left to endBattle.
    ~VelkarisGameSceneFlow() = default;

    // Replaces the running scene with scene; false, and nothing changed,
    // for null.
    static bool replaceWith(eng::Scene* scene);
    // The battle's one release, in its one safe order, of the battle held;
    // nothing when none is.
    void endBattle();

    // Input and model belong to the same battle, so set and clear them together.
    QuestNormalBattleInputDto* m_battleInput = nullptr;
    QuestBattleModel* m_battleModel = nullptr;
};

} // namespace velkaris
