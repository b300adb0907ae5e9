/*
 * Decides which scene follows which and owns the battle in progress. Most moves build the next
 * scene and pass it to replaceWith; fades, pushes and pops go to the director directly.
 * beginBattle takes over the input and the model, the battle's screens hand the same two pointers
 * from one to the next, and endBattle frees them. Moves that leave the battle call endBattle
 * themselves, so a new way out of it has to do so too.
 */
#include "flow/VelkarisGameSceneFlow.h"

#include "api/SingletonUserCache.h"
#include "app/CautionSplashScene.h"
#include "app/DownloadScene.h"
#include "app/DownloadSceneForTitleInputDto.h"
#include "app/S2logSendScene.h"
#include "app/TitleScene.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "battle/scene/QuestBattleExeSkillChainScene.h"
#include "battle/scene/QuestBattleItemUseConfirmScene.h"
#include "battle/scene/QuestBattleRecoveryConfirmScene.h"
#include "battle/scene/QuestBattleVonuCoinPurchaseScene.h"
#include "battle/scene/QuestNormalBattleScene.h"
#include "battle/script/LuaConnectionManager.h"
#include "common/store/CommonConfigManager.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/director/TransitionFade.h"
#include "platform/engine/nodes/Scene.h"
#include "quest/QuestBattlePrepareScene.h"
#include "quest/QuestBattleResultInput.h"
#include "quest/QuestBattleUserResultScene.h"
#include "quest/QuestDeckScene.h"
#include "quest/QuestFriendScene.h"
#include "quest/QuestMapScene.h"
#include "quest/QuestNormalWinResultScene.h"
#include "quest/QuestSelectScene.h"
#include "story/StoryScene.h"
#include "story/StorySceneForBeforeBattleInputDto.h"
#include "story/StorySceneForWinBattleInputDto.h"
#include "store/S2logModel.h"
#include "story/TutorialClearScene.h"
#include "ui/PresentBoxScene.h"
#include "ui/VelkarisSettingScene.h"
#include "webview/WebViewScene.h"
#if VELKARIS_DEVELOPER
#include "debug/DebugTopScene.h"
#endif

#include <utility>

namespace velkaris {

namespace {

// The caution page's white fade into the download screen, and the records
// screen's black fade into the quest map.
const float kFadeSeconds = 0.5f;

} // namespace

VelkarisGameSceneFlow* VelkarisGameSceneFlow::getInstance()
{
    // A static pointer, not a static object: no destructor runs at program exit.
    static VelkarisGameSceneFlow* instance = new VelkarisGameSceneFlow();
    return instance;
}

bool VelkarisGameSceneFlow::replaceWith(eng::Scene* scene)
{
    // With no new scene the current one stays on screen, and the false travels on through the
    // openers that return bool.
    if (scene == nullptr) {
        return false;
    }
    eng::Director::getInstance()->replaceScene(scene);
    return true;
}

// --- start-up ----------------------------------------------------------------------------------------------

eng::Scene* VelkarisGameSceneFlow::createCautionSplash() { return CautionSplashScene::createScene(); }

void VelkarisGameSceneFlow::openDownloadForTitle()
{
    // The download screen takes the hand-over object and frees it.
    eng::Scene* download =
        DownloadScene::createScene(DOWNLOAD_SCENE_NEXT_TYPE_TITLE, new DownloadSceneForTitleInputDto());
    // Goes to the director directly, because what replaces the current scene is the fade that
    // wraps the download screen.
    eng::Director::getInstance()->replaceScene(
        eng::TransitionFade::create(kFadeSeconds, download, eng::Color3B::WHITE));
}

void VelkarisGameSceneFlow::openHomeWithTitle()
{
    eng::Director* director = eng::Director::getInstance();
    const std::string root = corvane::CommonConfigManager::getInstance()->getWebViewRootUrl();
    // Home takes the current scene's place first and the title is then laid over it. The other way
    // round, the replace would hit the title.
    director->replaceScene(WebViewScene::createScene(root, true));
    // Pushed, so popping the title uncovers the home screen already waiting below.
    director->pushScene(TitleScene::createScene());
}

void VelkarisGameSceneFlow::openTitle()
{
    endBattle();
    replaceWith(TitleScene::createScene());
}

KanvoSceneDelegate* VelkarisGameSceneFlow::getHomeScreen() { return WebViewScene::getInstance(); }

// --- the quest screens -------------------------------------------------------------------------------------

bool VelkarisGameSceneFlow::openQuestMap(KanvoSceneDelegate* delegate, bool missionClear, bool tutorialClear,
                                         std::vector<QuestClearReward> rewards)
{
    // Ended before the map is built, so a false answer still means that the battle is over. The
    // rewards came in by value and do not depend on what is freed here.
    endBattle();
    return replaceWith(QuestMapScene::createScene(delegate, missionClear, tutorialClear, std::move(rewards)));
}

bool VelkarisGameSceneFlow::openQuestMapAfterRecords(KanvoSceneDelegate* delegate)
{
    endBattle();
    eng::Scene* questMap = QuestMapScene::createScene(delegate, false, false, {});
    // Tested before the fade is made: replaceWith would see only the transition and not the null
    // inside it.
    if (questMap == nullptr) {
        return false;
    }
    eng::Director::getInstance()->replaceScene(
        eng::TransitionFade::create(kFadeSeconds, questMap, eng::Color3B::BLACK));
    return true;
}

bool VelkarisGameSceneFlow::openQuestList(KanvoSceneDelegate* delegate, int mapId, int missionId, float spotX,
                                          float spotY, bool returning)
{
    // With no battle held this does nothing, so the list can also be opened from the other quest
    // screens.
    endBattle();
    return replaceWith(QuestSelectScene::createScene(delegate, mapId, missionId, spotX, spotY, returning));
}

bool VelkarisGameSceneFlow::openFriend(KanvoSceneDelegate* delegate, int mapId, float spotX, float spotY,
                                       int missionId, int questId, int progressType)
{
    // Neither this nor openDeck nor openPreparation ends a battle; one still held stays until
    // beginBattle gets another pair or a leaving move is made.
    return replaceWith(QuestFriendScene::createScene(delegate, mapId, spotX, spotY, missionId, questId, progressType));
}

bool VelkarisGameSceneFlow::openDeck(KanvoSceneDelegate* delegate, int mapId, float spotX, float spotY, int missionId,
                                     int questId, int progressType, int friendRow,
                                     HttpDataNewQuestFriendArrayResponse* friends)
{
    return replaceWith(QuestDeckScene::createScene(delegate, mapId, spotX, spotY, missionId, questId, progressType,
                                                   friendRow, friends));
}

bool VelkarisGameSceneFlow::openPreparation(KanvoSceneDelegate* delegate, int mapId, int missionId, int questId,
                                            int progressType, std::string friendUserId, std::string deckId,
                                            bool tutorial)
{
    return replaceWith(QuestBattlePrepareScene::createScene(delegate, mapId, missionId, questId, progressType,
                                                            std::move(friendUserId), std::move(deckId), tutorial));
}

// --- the battle --------------------------------------------------------------------------------------------

void VelkarisGameSceneFlow::beginBattle(QuestNormalBattleInputDto* input, QuestBattleModel* model)
{
    // The same pair may be announced twice. Without this test endBattle would free the very
    // objects that are being handed in.
    if (input == m_battleInput && model == m_battleModel) {
        return;
    }
    // A different pair replaces the old one, which is freed before the new pointers are stored.
    endBattle();
    // From here on both objects belong to this class: endBattle releases the model and deletes the
    // input, so callers must not.
    m_battleInput = input;
    m_battleModel = model;
    // Undone by releaseCarrierName in endBattle; the early return above keeps a repeated call from
    // holding it twice.
    S2logModel::holdCarrierName();
}

// The pointer is only lent: null while no battle is held, and dangling for anyone who keeps it
// past endBattle.
QuestNormalBattleInputDto* VelkarisGameSceneFlow::getBattleInput() { return m_battleInput; }

QuestBattleModel* VelkarisGameSceneFlow::getBattleModel() { return m_battleModel; }

// Frees the battle but changes no scene.
void VelkarisGameSceneFlow::battleAbandoned() { endBattle(); }

bool VelkarisGameSceneFlow::startBattle(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                        QuestBattleModel* model, bool tutorial)
{
    // A story set for before the battle comes first, and storyBeforeBattleEnded then opens the
    // battle. The input must not be null here. The tutorial argument is not put into the story's
    // hand-over object.
    if (QuestStorySummary* story = input->getQuestStorySummaryForBeforeBattle()) {
        return replaceWith(StoryScene::createScene(
            StoryScene::STORY_SCENE_NEXT_TYPE_BEFORE_BATTLE,
            new StorySceneForBeforeBattleInputDto(delegate, input, model, story)));
    }
    // The fourth argument is false for a battle or wave that starts and true only in resumeBattle.
    return replaceWith(QuestNormalBattleScene::createScene(delegate, input, model, false, tutorial));
}

void VelkarisGameSceneFlow::storyBeforeBattleEnded(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                                   QuestBattleModel* model)
{
    // Read back from the input, since the story carried no tutorial argument along; a null input
    // counts as no tutorial.
    const bool tutorial = input != nullptr && input->getIsTutorialFlag();
    replaceWith(
        QuestNormalBattleScene::createScene(delegate, input, model, false, tutorial));
}

void VelkarisGameSceneFlow::waveWon(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                    QuestBattleModel* model, bool tutorial)
{
    // A new scene with the same input and model, so whatever these two hold carries over into the
    // next wave.
    replaceWith(QuestNormalBattleScene::createScene(delegate, input, model, false, tutorial));
}

void VelkarisGameSceneFlow::waveLost(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                     QuestBattleModel* model)
{
    // A lost wave does not end the battle: input and model stay held so that resumeBattle can go
    // on with them.
    openRecoveryConfirm(delegate, input, model);
}

void VelkarisGameSceneFlow::openRecoveryConfirm(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                                QuestBattleModel* model)
{
    replaceWith(QuestBattleRecoveryConfirmScene::createScene(delegate, input, model));
}

void VelkarisGameSceneFlow::openItemUse(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                        QuestBattleModel* model)
{
    // Like the recovery and coin purchase screens, this one gets the unchanged battle and leaves
    // it held.
    replaceWith(QuestBattleItemUseConfirmScene::createScene(delegate, input, model));
}

void VelkarisGameSceneFlow::openCoinPurchase(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                             QuestBattleModel* model)
{
    replaceWith(QuestBattleVonuCoinPurchaseScene::createScene(delegate, input, model));
}

void VelkarisGameSceneFlow::resumeBattle(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                         QuestBattleModel* model)
{
    // Passing true marks the battle as taken up again. The tutorial argument is false here
    // whatever the input's own flag says.
    replaceWith(
        QuestNormalBattleScene::createScene(delegate, input, model, true, false));
}

void VelkarisGameSceneFlow::battleWon(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                      QuestBattleModel* model)
{
    // Nothing of the battle runs a script any more.
    LuaConnectionManager::getInstance()->close();
    // Unlike startBattle, this opens the story scene even when there is no story; the null is
    // handed on inside the hand-over object.
    QuestStorySummary* story = input != nullptr ? input->getQuestStorySummaryForWinBattle() : nullptr;
    replaceWith(StoryScene::createScene(StoryScene::STORY_SCENE_NEXT_TYPE_WIN_BATTLE,
                                        new StorySceneForWinBattleInputDto(delegate, input, model, story)));
}

bool VelkarisGameSceneFlow::storyAfterBattleEnded(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                                  QuestBattleModel* model)
{
    // The battle is still held, because the result screens are built from its input and model. It
    // ends with a later move, such as openQuestMap or openRecordsSend.
    return replaceWith(QuestBattleUserResultScene::createScene(delegate, input, model));
}

bool VelkarisGameSceneFlow::openWinResult(const QuestBattleResultInput& battle,
                                          HttpDataNewQuestResultSettingNormalResponse* result)
{
    // The three pointers in battle are passed on as they are; ownership of the input and the model
    // stays here.
    return replaceWith(
        QuestNormalWinResultScene::createScene(battle.sceneDelegate, battle.inputDto, battle.battleModel, result));
}

bool VelkarisGameSceneFlow::openSkillChain(const QuestBattleResultInput& battle,
                                           HttpDataNewQuestResultSettingNormalResponse* result)
{
    return replaceWith(QuestBattleExeSkillChainScene::createScene(battle.sceneDelegate, battle.inputDto,
                                                                  battle.battleModel, result));
}

void VelkarisGameSceneFlow::battleGivenUp(KanvoSceneDelegate* delegate)
{
    // Made while the battle is still whole; the change of scene waits for
    // the next frame.
    replaceWith(QuestMapScene::createScene(delegate, false, false, {}));
    endBattle();
}

void VelkarisGameSceneFlow::battleRetired(KanvoSceneDelegate* delegate, int mapId, int missionId)
{
    // Made and handed to the director before the battle is freed, as in battleGivenUp. The list
    // starts from spot 0, 0 with returning false.
    replaceWith(QuestSelectScene::createScene(delegate, mapId, missionId, 0.0f, 0.0f, false));
    endBattle();
}

void VelkarisGameSceneFlow::endBattle()
{
    // Local copies, because the members are cleared before the objects themselves are let go.
    QuestBattleModel* model = m_battleModel;
    QuestNormalBattleInputDto* input = m_battleInput;
    // One of the two is enough to go on: a null model is skipped below, and deleting a null input
    // does nothing.
    if (model == nullptr && input == nullptr) {
        // None held: the script state is not a battle's to close.
        return;
    }
    // Forgotten first: nothing the release reaches may hand it back here.
    m_battleModel = nullptr;
    // With both members null, a call that comes back in here during the release returns at the
    // test above instead of freeing twice.
    m_battleInput = nullptr;
    // The counterpart of holdCarrierName in beginBattle.
    S2logModel::releaseCarrierName();
    // First: closing the state lets go of what the scripts were handed, so
    // nothing in it may reach a battle already freed.
    LuaConnectionManager::getInstance()->close();
    if (model != nullptr) {
        // Cut off first, so that the model has no scene to call while it is being released.
        model->setQuestBattleSceneDelegate(nullptr);
        // Two different calls: the model's own release, then the reference count's, which needs
        // the qualified name because the model's hides it. The second may delete the object, so it
        // has to come last.
        model->release();
        model->eng::Ref::release();
    }
    // Deleted after the model, which was handed around together with it and may still point to it.
    delete input;
}

// --- after a battle, and the tutorial ------------------------------------------------------------------------

void VelkarisGameSceneFlow::openRecordsSend(KanvoSceneDelegate* delegate)
{
    // The sending screen gets only the delegate, so the battle can go before it is built.
    endBattle();
    replaceWith(S2logSendScene::createScene(delegate));
}

void VelkarisGameSceneFlow::openTutorialClear(KanvoSceneDelegate* delegate)
{
    endBattle();
    replaceWith(TutorialClearScene::createScene(delegate));
}

// --- the home screen's own -------------------------------------------------------------------------------------

void VelkarisGameSceneFlow::closeNativeScreen()
{
    endBattle();
    // Popped, not replaced: the scene below was kept and shows again.
    eng::Director::getInstance()->popScene();
}

// Only builds the scene; as with the other ForHome functions, putting it on screen is left to the
// caller.
eng::Scene* VelkarisGameSceneFlow::createTitleForHome() { return TitleScene::createScene(); }

eng::Scene* VelkarisGameSceneFlow::createSettingForHome(KanvoSceneDelegate* home)
{
    return VelkarisSettingScene::createScene(home);
}

eng::Scene* VelkarisGameSceneFlow::createPresentBoxForHome(KanvoSceneDelegate* home)
{
    return PresentBoxScene::createScene(home);
}

eng::Scene* VelkarisGameSceneFlow::createQuestForHome(KanvoSceneDelegate* home)
{
    // Only 0 leads into the tutorial; with any other value the quest map opens.
    if (SingletonUserCache::getInstance()->getTutorialCompleteFlag() == 0) {
        // The tutorial battle: map 0, mission 0, quest 1, progress type 1,
        // friend "-1", deck "tutorial".
        return QuestBattlePrepareScene::createScene(home, 0, 0, 1, 1, "-1", "tutorial", true);
    }
    return QuestMapScene::createScene(home, false, false, {});
}

void VelkarisGameSceneFlow::openDeveloperMenu()
{
#if VELKARIS_DEVELOPER
    // Pushed over the current scene, which returns when the menu is popped. Without
    // VELKARIS_DEVELOPER the body is empty and the call does nothing.
    eng::Director::getInstance()->pushScene(DebugTopScene::createScene());
#endif
}

} // namespace velkaris
