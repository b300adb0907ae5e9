/*
 * Takes a quest from loading art to a running battle through a chain of callbacks. init stores the
 * ids and deals with left records, which leads to scheduleStart at once or after the upload's
 * answer; the loading layer opened there calls back into runChain. The success callback then
 * builds input and model, adds the waves, loads the scripts and fades into handOverBattle. Two
 * members steer this path: m_isLeaving closes it to late callbacks, and a non-null m_battleInput
 * means a battle is already built. The battle pointers are borrowed from VelkarisSceneFlow, so
 * they are nulled here but not freed.
 */
#include "quest/QuestBattlePrepareScene.h"

#include "api/managers/QuestBattlePrepareInitNetworkManager.h"
#include "api/managers/S2LogUploadNetworkManager.h"
#include "api/requests/HttpJsonNewQuestDeck.h"
#include "api/requests/HttpJsonNewQuestEnemy.h"
#include "api/requests/HttpJsonNewQuestFriendDeck.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "battle/model/QuestWaveModel.h"
#include "battle/scene/SkillClassErrorDialogLayer.h"
#include "battle/script/LuaConnectionManager.h"
#include "common/util/StringUtils.h"
#include "platform/effects/Player.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/FadeOutTRTiles.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Show.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/LayerColor.h"
#include "platform/engine/nodes/NodeGrid.h"
#include "platform/engine/nodes/Scene.h"
#include "store/QuestInfoSettingManager.h"
#include "store/S2logModel.h"
#include "story/QuestStorySummary.h"
#include "battle/scene/QuestNormalBattleScene.h"
#include "ui/VelkarisEffectUtils.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"
#include "ui/VelkarisSprite.h"

#include <memory>

namespace velkaris {

namespace {

using LoadType = WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE;

const LoadType kMyPage = WEBVIEW_LOAD_MYPAGE;
const int kRequestType = 0;
const char kLoadingEffect[] = "loading";
const char kLoadingAnimation[] = "loading_txt/loading_txt";
const float kLoadingEffectX = 195.5f;
const float kLoadingEffectY = 204.0f;
const float kTilesDelay = 0.5f;
const float kTilesTime = 0.5f;
const float kTiles = 100.0f;
const char kDefaultQuestBg[] = "1";
const char kScriptErrorButton[] = "戻る";
// The battle record of a script that did not load.
const int kScriptErrorRecordType = 1;
const int kScriptErrorLogLevel = 3;

} // namespace

eng::Scene* QuestBattlePrepareScene::createScene(KanvoSceneDelegate* delegate, int mapId, int missionId, int questId,
                                                 int questProgressType, std::string friendUserId, std::string deckId,
                                                 bool tutorial)
{
    return sceneHolding(
        create(delegate, mapId, missionId, questId, questProgressType, friendUserId, deckId, tutorial));
}

QuestBattlePrepareScene* QuestBattlePrepareScene::create(KanvoSceneDelegate* delegate, int mapId, int missionId,
                                                         int questId, int questProgressType, std::string friendUserId,
                                                         std::string deckId, bool tutorial)
{
    return eng::createObject<QuestBattlePrepareScene>(delegate, mapId, missionId, questId, questProgressType,
                                                      friendUserId, deckId, tutorial);
}

QuestBattlePrepareScene::QuestBattlePrepareScene() = default;

QuestBattlePrepareScene::~QuestBattlePrepareScene()
{
    // The manager is a singleton and outlives this screen, so it has to drop the pointer before
    // the screen is gone; a later answer would otherwise call a freed object.
    QuestBattlePrepareInitNetworkManager::getInstance()->forgetDelegate(this);
    S2LogUploadNetworkManager* upload = S2LogUploadNetworkManager::getInstance();
    // Another screen may have registered itself with the shared upload manager since, and its
    // delegate has to stay.
    if (upload->getDelegate() == this) {
        upload->setDelegate(nullptr);
    }
    // Either pointer still set means forgetBattle has not run, so no next screen took the battle
    // over.
    if (m_battleModel != nullptr || m_battleInput != nullptr) {
        // Built and never handed on (freed during its fade).
        VelkarisSceneFlow::getInstance()->battleAbandoned();
    }
}

std::string QuestBattlePrepareScene::getPlayDefaultBgm() { return "bgm/hanyou"; }

bool QuestBattlePrepareScene::isPlayDefaultBgm() { return false; }

bool QuestBattlePrepareScene::init(KanvoSceneDelegate* delegate, int mapId, int missionId, int questId,
                                   int questProgressType, std::string friendUserId, std::string deckId, bool tutorial)
{
    if (!CommonXTLayer::init()) {
        return false;
    }
    addLoadingArt();
    m_sceneDelegate = delegate;
    m_mapId = mapId;
    m_missionId = missionId;
    m_questId = questId;
    m_questProgressType = questProgressType;
    // Moved from the by-value parameters, which are spent after this; later code has to read the
    // members.
    m_friendUserId = std::move(friendUserId);
    m_deckId = std::move(deckId);
    m_isTutorialFlag = tutorial;
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    // Comes last because it reads m_isTutorialFlag at once, and the start it schedules reads the
    // ids stored above.
    sendLeftRecords();
    return true;
}

// Decides whether the start waits for an upload. Without records, or in the tutorial, it clears
// the store and schedules the start directly; otherwise the start hangs on the upload's two
// callbacks, which treat success and failure alike.
void QuestBattlePrepareScene::sendLeftRecords()
{
    if (m_isTutorialFlag || !S2logModel::hasS2Log()) {
        S2logModel::clearS2Log();
        scheduleStart();
        return;
    }
    // The upload deletes the whole folder once taken: the chain waits, so no
    // record of this battle is written before then.
    S2LogUploadNetworkManager* upload = S2LogUploadNetworkManager::getInstance();
    upload->init();
    // Set before execute, so that the answer finds this screen; without a delegate neither
    // callback would arrive and the start would never be scheduled.
    upload->setDelegate(this);
    upload->execute();
}

// Can be reached from sendLeftRecords and from both upload callbacks. The flag lets the first call
// through and drops the rest, so a repeated answer cannot open a second loading layer.
void QuestBattlePrepareScene::scheduleStart()
{
    if (m_isStartScheduled) {
        return;
    }
    m_isStartScheduled = true;
    scheduleOnce(&QuestBattlePrepareScene::onEnterDownloadQuestBattlePrepare, kStartDelay);
}

void QuestBattlePrepareScene::onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(int) { scheduleStart(); }

void QuestBattlePrepareScene::onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(int) { scheduleStart(); }

// Builds two separate things: the art container with backdrop and tiles, which is found again by
// its tag and faded at the hand-over, and the loading text, which is added to the screen itself
// and so is not part of that fade.
void QuestBattlePrepareScene::addLoadingArt()
{
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 0)));

    eng::Node* art = eng::Node::create();
    // Needed for the later FadeOut: it changes the opacity of this container, and the children
    // follow only when opacity cascades.
    art->setCascadeOpacityEnabled(true);
    addChild(art, kLoadingArtOrder, kLoadingArtTag);

    // Anchored at its top left on the origin, so it lies below the screen.
    VelkarisSprite* backdrop = VelkarisSprite::create();
    if (backdrop != nullptr) {
        backdrop->setTexture("images/common_whiteDot.png");
        backdrop->setPosition(eng::Vec2(0.0f, 0.0f));
        // The scale factors are the visible size itself, so a picture of one pixel covers exactly
        // that area.
        backdrop->setScaleX(m_visibleSize.width);
        backdrop->setScaleY(m_visibleSize.height);
        backdrop->setAnchorPoint(eng::Vec2(0.0f, 1.0f));
        art->addChild(backdrop, 0);
    }

    eng::NodeGrid* tiles = eng::NodeGrid::create();
    tiles->setVisible(false);
    tiles->setPosition(eng::Vec2(getContentSize().width / 2, getContentSize().height));
    tiles->setCascadeOpacityEnabled(true);
    art->addChild(tiles, 1);
    eng::FadeOutTRTiles* fadeOutTiles = eng::FadeOutTRTiles::create(kTilesTime, eng::Size(kTiles, kTiles));
    // The grid stays hidden for 0.5 s, is shown, and then plays the tile fade-out backwards for
    // another 0.5 s, so the effect is complete after about 1 s.
    tiles->runAction(eng::Sequence::create(eng::DelayTime::create(kTilesDelay), eng::Show::create(),
                                           fadeOutTiles->reverse(), nullptr));

    // Without its file the art shows no loading text.
    fx::Player* loading = VelkarisEffectUtils::createEffectPlayer(kLoadingEffect);
    if (loading != nullptr) {
        loading->setPosition(eng::Vec2(kLoadingEffectX, kLoadingEffectY));
        loading->play(kLoadingAnimation, 0);
        addChild(loading, kLoadingEffectOrder);
    }
}

void QuestBattlePrepareScene::onEnterDownloadQuestBattlePrepare(float)
{
    VelkarisLayerUtils::LoadingLayerOptions loading;
    loading.zOrder = kLoadingLayerOrder;
    loading.hideWhenDone = true;
    // The address of m_loadingLayer goes in because this is the one place where the member gets
    // its value; runChain later passes it to the network manager. The screen is both parent and
    // delegate, which is how onStartLoading comes to run the chain.
    VelkarisLayerUtils::showLoadingLayer(this, this, kRequestType, &m_loadingLayer, loading);
}

void QuestBattlePrepareScene::onStartLoading(int) { runChain(); }

void QuestBattlePrepareScene::onStopLoading() {}

void QuestBattlePrepareScene::onReconnectStart(int) { runChain(); }

void QuestBattlePrepareScene::onReconnectCancelled(int)
{
    if (m_isLeaving) {
        return;
    }
    // Set before leaving, so that an answer still under way is dropped by the success callback
    // instead of building a battle for a screen on its way out.
    m_isLeaving = true;
    if (m_isTutorialFlag) {
        VelkarisSceneFlow::getInstance()->openTitle();
        return;
    }
    leaveForMyPage();
}

// Serves the first start and every retry, and asks for the whole chain each time. Once a battle is
// built or the screen is leaving it does nothing, so a late retry cannot replace a battle the flow
// already holds.
void QuestBattlePrepareScene::runChain()
{
    if (m_isLeaving || m_battleInput != nullptr) {
        return;
    }
    QuestBattlePrepareInitNetworkManager::getInstance()->executeWith(this, m_loadingLayer, m_mapId, m_missionId,
                                                                     m_questId, m_friendUserId, m_deckId,
                                                                     m_isTutorialFlag);
}

// Turns the answers into a battle in a fixed order: input, model, waves, scripts, fade. Up to the
// release below the unique_ptr owns everything and an early return cleans up by itself; after it
// the flow is the owner and each way out has to go through the flow.
void QuestBattlePrepareScene::onHttpJsonRequestSuccess_QuestBattlePrepareInitNetworkManager(
    std::string battleId, HttpDataNewQuestDeckArrayResponse* deck, HttpDataNewQuestFriendDeckArrayResponse* friendDeck,
    std::vector<HttpDataNewQuestEnemyArrayResponse*> enemies, QuestStorySummary* storyBeforeBattle,
    QuestStorySummary* storyWinBattle)
{
    // Every answer is this screen's now.
    std::unique_ptr<QuestNormalBattleInputDto> input(new QuestNormalBattleInputDto());
    input->setIsTutorialFlag(m_isTutorialFlag);
    input->setMapId(m_mapId);
    input->setMissionId(m_missionId);
    input->setBattleId(battleId);
    input->setQuestId(m_questId);
    input->setFriendUserId(m_friendUserId);
    input->setDeckId(m_deckId);
    input->setQuestProgressType(m_questProgressType);
    input->setQuestDeckArray(deck);
    input->setQuestFriendDeckArray(friendDeck);
    input->setQuestEnemyArrayList(enemies);
    input->setQuestStorySummaryForBeforeBattle(storyBeforeBattle);
    input->setQuestStorySummaryForWinBattle(storyWinBattle);
    input->setIsKamcord(!m_isTutorialFlag);
    // Tested only after the setters: the input must already hold the answers, so that this return
    // destroys them with it. Testing first would leave them without an owner.
    if (m_isLeaving || m_battleInput != nullptr) {
        // A battle is built already: this one goes with its answers.
        return;
    }

    QuestBattleModel* battleModel = QuestBattleModel::create();
    // The unique_ptr still owns the input here, so this return frees it, and m_battleInput stays
    // null, which leaves runChain open for another try.
    if (battleModel == nullptr) {
        return;
    }
    // This reference is the one the flow takes over. Nothing in this screen releases it, as
    // forgetBattle just nulls the pointer.
    battleModel->retain();
    m_battleModel = battleModel;
    // Assigned together with m_battleModel before beginBattle and addQuestWaves, which both work
    // on the members.
    m_battleInput = input.release();
    // The flow holds the battle from here; this screen borrows it.
    VelkarisSceneFlow::getInstance()->beginBattle(m_battleInput, m_battleModel);
    battleModel->setMapId(m_mapId);
    battleModel->setMissionId(m_missionId);
    battleModel->setQuestId(m_questId);
    battleModel->setFriendUserId(m_friendUserId);
    battleModel->setDeckId(m_deckId);

    std::string questBg;
    // False when the quest has no master row or its first wave has no enemy. The background is set
    // in both cases, so the input gets \"1\" rather than an empty name when the row is missing.
    const bool found = addQuestWaves(&questBg);
    m_battleInput->setQuestBg(questBg);
    if (!found) {
        eng::log("QuestBattlePrepareScene::onHttpJsonRequestSuccess_QuestBattlePrepareInitNetworkManager wave not "
                 "found.");
        // Closes the screen to retries and late answers before the battle pointers are nulled;
        // with m_battleInput null again, runChain would otherwise accept a new start.
        m_isLeaving = true;
        // Leaving for my page ends it.
        forgetBattle();
        leaveForMyPage();
        return;
    }

    std::vector<std::string> skillClasses;
    // The three sources go into one list: own deck, friend's deck, then the waves in order. A
    // class used by several cards appears several times, as nothing here removes duplicates.
    addSkillClasses(deck, &skillClasses);
    addSkillClasses(friendDeck, &skillClasses);
    for (const HttpDataNewQuestEnemyArrayResponse* wave : enemies) {
        addSkillClasses(wave, &skillClasses);
    }
    const std::string failed = loadBattleScripts(skillClasses);
    eng::log("load lua ret=%s", failed.c_str());
    // A non-empty result is the failure case, since it carries the name of the script. m_isLeaving
    // stays false on this way out, because the dialog's button is ignored once it is set; the
    // built battle alone keeps retries away meanwhile.
    if (!failed.empty()) {
        onLoadBattleScriptsFailed(failed);
        return;
    }
    // While the player still waits here, not in the battle's first frames.
    QuestNormalBattleScene::preloadResources(getBattleBgImagePath(questBg));

    // Set before the fade rather than at its end, so that no callback can start another way out
    // during those 0.2 s.
    m_isLeaving = true;
    eng::Node* art = getChildByTag(kLoadingArtTag);
    // Without the art there is nothing to fade, and the hand-over would never come if it depended
    // on the action alone.
    if (art == nullptr) {
        handOverBattle();
        return;
    }
    art->runAction(eng::Sequence::create(eng::FadeOut::create(kFadeOutTime),
                                         eng::CallFunc::create([this] { handOverBattle(); }), nullptr));
}

// Looks up the first master row with m_questId and makes wave models until an enemy id of 0 ends
// the list. With room for three waves or more, enemy ids 12, 15, 0 give waves 1 and 2, and wave 2
// is marked as the last. Needs m_battleModel to be set.
bool QuestBattlePrepareScene::addQuestWaves(std::string* questBg)
{
    *questBg = kDefaultQuestBg;
    const QuestInfoSettingManager* quests = QuestInfoSettingManager::getInstance();
    int row = -1;
    for (int i = 0; i < quests->getDictCnt(); ++i) {
        if (quests->getQuestId(i) == m_questId) {
            row = i;
            break;
        }
    }
    if (row < 0) {
        return false;
    }
    *questBg = quests->getQuestBg(row);
    bool found = false;
    for (int wave = 1; wave <= QuestBattleModel::MAX_WAVE_COUNT; ++wave) {
        const int enemyId = quests->getEnemyId(wave, row);
        if (enemyId == 0) {
            break;
        }
        QuestWaveModel* waveModel = QuestWaveModel::create();
        if (waveModel == nullptr) {
            break;
        }
        waveModel->setTutorialFlag(m_isTutorialFlag);
        waveModel->setQuestBattleModelDelegate(m_battleModel);
        waveModel->setEnemyId(enemyId);
        waveModel->setBgmPath(quests->getBgmPath(wave, row));
        waveModel->setWaveNo(wave);
        // The maximum is compared first, so getEnemyId is not asked for a wave past
        // MAX_WAVE_COUNT.
        waveModel->setLastWave(wave == QuestBattleModel::MAX_WAVE_COUNT || quests->getEnemyId(wave + 1, row) == 0);
        // The battle model keeps the wave.
        m_battleModel->addQuestWaveModel(waveModel);
        found = true;
    }
    return found;
}

// Works on the base type, so own deck, friend's deck and enemy answers share it. It appends to the
// list and leaves earlier entries alone; null rows add nothing.
void QuestBattlePrepareScene::addSkillClasses(const VelkarisCardRowArrayResponse* rows,
                                              std::vector<std::string>* skillClasses)
{
    if (rows == nullptr) {
        return;
    }
    for (int row = 0; row < rows->getDictsSize(); ++row) {
        for (int skill = 0; skill < rows->getSkillKeyCnt(row); ++skill) {
            const std::string skillClass = rows->getSkillClass(row, skill);
            if (!skillClass.empty()) {
                skillClasses->push_back(skillClass);
            }
        }
    }
}

// Uses one message, with the script's name in parentheses, for both the saved record and the
// dialog. The battle and the script state stay as they are until the dialog's button ends them.
void QuestBattlePrepareScene::onLoadBattleScriptsFailed(const std::string& script)
{
    const std::string message = "データを正しく受信できませんでした。(" + script + ")";
    // Year, month and day as eight digits, used both as the record's time and in the path of its
    // file.
    const std::string date = corvane::StringUtils::getUnixTime("%Y%m%d");
    S2logModel::Record record;
    record.localTime = date;
    record.type = kScriptErrorRecordType;
    record.logLevel = kScriptErrorLogLevel;
    record.message1 = message;
    S2logModel::saveS2Log(S2logModel::getS2logFullPath(date, 0, 0, 0), record);
    showSkillClassErrorDialog(message, kScriptErrorButton);
}

void QuestBattlePrepareScene::onSkillClassErrorDialogOneBtnLeftButton()
{
    if (m_isLeaving) {
        return;
    }
    // Set first, so that a second press during the change of screens returns above.
    m_isLeaving = true;
    // The battle ends here, with the upload's hand-over: nothing of it goes
    // on to the upload.
    closeBattleScripts();
    forgetBattle();
    VelkarisSceneFlow::getInstance()->openRecordsSend(m_sceneDelegate);
}

// Called by the fade's end or directly when there is no art. The pointers are cleared only after
// startBattle has accepted the battle, since the destructor reads them to tell a battle handed on
// from one left over.
void QuestBattlePrepareScene::handOverBattle()
{
    if (m_battleInput == nullptr || m_battleModel == nullptr) {
        return;
    }
    if (!VelkarisSceneFlow::getInstance()->startBattle(m_sceneDelegate, m_battleInput, m_battleModel,
                                                       m_isTutorialFlag)) {
        // Kept, and ended when this screen goes.
        return;
    }
    forgetBattle();
}

// Frees nothing. Call it only where the flow or the next screen ends the battle; otherwise the
// destructor finds both pointers null and reports nothing as abandoned.
void QuestBattlePrepareScene::forgetBattle()
{
    m_battleModel = nullptr;
    m_battleInput = nullptr;
}

void QuestBattlePrepareScene::leaveForMyPage()
{
    // The native screen is closed before the page change is passed on, and the next line still
    // reads m_sceneDelegate, so this object has to survive the close until the method returns.
    VelkarisSceneFlow::getInstance()->closeNativeScreen();
    onClickKanvoMenuButton(kMyPage, "");
}

void QuestBattlePrepareScene::onHttpJsonRequestFailed_QuestBattlePrepareInitNetworkManager(int) {}

// Adds the stored delegate to the call, which the two-argument form lacks, and leaves the rest to
// the base function.
void QuestBattlePrepareScene::onClickKanvoMenuButton(LoadType type, std::string name)
{
    VelkarisSceneFunction::onClickKanvoMenuButton(type, m_sceneDelegate, name);
}

std::string QuestBattlePrepareScene::loadBattleScripts(const std::vector<std::string>& skillClasses)
{
    // init has to come before loadLua. The script state is left open after a failure too;
    // closeBattleScripts closes it when the player leaves the error dialog.
    LuaConnectionManager* scripts = LuaConnectionManager::getInstance();
    // Its answer says nothing: it is always true.
    scripts->init();
    return scripts->loadLua(skillClasses);
}

void QuestBattlePrepareScene::closeBattleScripts() { LuaConnectionManager::getInstance()->close(); }


void QuestBattlePrepareScene::showSkillClassErrorDialog(const std::string& message, const std::string& buttonText)
{
    SkillClassErrorDialogLayer* dialog = SkillClassErrorDialogLayer::create(message, buttonText);
    if (dialog == nullptr) {
        return;
    }
    // Without the delegate the button would reach nobody, and the player could not leave the
    // failed battle.
    dialog->setDelegate(this);
    dialog->setVisible(true);
    addChild(dialog);
}

int QuestBattlePrepareScene::getMapId() const { return m_mapId; }

int QuestBattlePrepareScene::getMissionId() const { return m_missionId; }

int QuestBattlePrepareScene::getQuestId() const { return m_questId; }

int QuestBattlePrepareScene::getQuestProgressType() const { return m_questProgressType; }

const std::string& QuestBattlePrepareScene::getFriendUserId() const { return m_friendUserId; }

const std::string& QuestBattlePrepareScene::getDeckId() const { return m_deckId; }

bool QuestBattlePrepareScene::isTutorialFlag() const { return m_isTutorialFlag; }

KanvoSceneDelegate* QuestBattlePrepareScene::getSceneDelegate() const { return m_sceneDelegate; }

VelkarisLoadingLayer* QuestBattlePrepareScene::getLoadingLayer() const { return m_loadingLayer; }

QuestNormalBattleInputDto* QuestBattlePrepareScene::getBattleInput() const { return m_battleInput; }

QuestBattleModel* QuestBattlePrepareScene::getBattleModel() const { return m_battleModel; }

bool QuestBattlePrepareScene::isLeaving() const { return m_isLeaving; }

} // namespace velkaris
