/*
 * Takes the defeated player through two server requests, told apart by the loading layer's request
 * type. The first fetches the item counts, and its success shows the question. Reviving opens the
 * item screen; giving up plays voice and effect, draws a curtain and only then sends the report.
 * An accepted report moves on to the map and forgets the battle, while a refused one asks again
 * and comes back through onReconnectStart. m_isLeaving stops answers from acting once the screen
 * is on its way out.
 */
#include "battle/scene/QuestBattleRecoveryConfirmScene.h"

#include "api/SingletonUserCache.h"
#include "api/managers/QuestBattleGameOverNetworkManager.h"
#include "api/managers/QuestBattleRecoveryConfirmInitNetworkManager.h"
#include "api/managers/S2LogUploadNetworkManager.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestBattleTrace.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "battle/scene/QuestBattleRecoveryConfirmLayer.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Scene.h"
#include "ui/VelkarisEffectUtils.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"
#include "ui/VelkarisSprite.h"

#include <cstdlib>

namespace velkaris {

namespace {

const int kEffectOrder = 58;
// One above the effect, so that the curtain is drawn over it.
const int kCurtainOrder = 59;
// The reconnect question after a give-up answer the server did not accept.
const int kRefusedAnswerStatus = 0;

} // namespace

eng::Scene* QuestBattleRecoveryConfirmScene::createScene(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                                         QuestBattleModel* model)
{
    return sceneHolding(create(delegate, input, model));
}

QuestBattleRecoveryConfirmScene* QuestBattleRecoveryConfirmScene::create(KanvoSceneDelegate* delegate,
                                                                         QuestNormalBattleInputDto* input,
                                                                         QuestBattleModel* model)
{
    return eng::createObject<QuestBattleRecoveryConfirmScene>(delegate, input, model);
}

QuestBattleRecoveryConfirmScene::QuestBattleRecoveryConfirmScene()
    : QuestBattleContinueScreenLayer("QuestBattleRecoveryConfirmScene")
{
}

QuestBattleRecoveryConfirmScene::~QuestBattleRecoveryConfirmScene()
{
    eng::log("QuestBattleRecoveryConfirmScene destructor");
    // The managers are singletons that outlive this scene, so their pointers to it have to be
    // taken back here. The upload manager is cleared only while it still points here; another
    // delegate set since then is left in place.
    QuestBattleRecoveryConfirmInitNetworkManager::getInstance()->forgetDelegate(this);
    QuestBattleGameOverNetworkManager::getInstance()->forgetDelegate(this);
    S2LogUploadNetworkManager* upload = S2LogUploadNetworkManager::getInstance();
    if (upload->getDelegate() == this) {
        upload->setDelegate(nullptr);
    }
}

void QuestBattleRecoveryConfirmScene::onStartLoading(int requestType)
{
    eng::log("QuestBattleRecoveryConfirmScene::onStartLoading");
    if (requestType == kRecoveryConfirmRequestType) {
        // The confirm request goes out at once, whereas the give-up branch only starts the
        // presentation; its report waits for the curtain.
        QuestBattleRecoveryConfirmInitNetworkManager::getInstance()->executeWith(this, m_loadingLayer, getBattleId());
    } else if (requestType == kGiveUpRequestType) {
        palyRetireVoice();
        fx::Player* player = VelkarisEffectUtils::createEffectPlayer("battle_wave");
        if (player == nullptr) {
            // Without the effect its end never comes: the curtain now, so
            // that the give-up is still reported.
            ssbpEndRemoveCallBack(nullptr);
            return;
        }
        const eng::Size size = getContentSize();
        player->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        // Set before play, because the curtain and the report both hang on this callback.
        player->setPlayEndCallback([this](fx::Player* ended) { ssbpEndRemoveCallBack(ended); });
        player->play("battle_result_quest_failed/quest_failed", 1);
        addChild(player, kEffectOrder);
    }
}

void QuestBattleRecoveryConfirmScene::palyRetireVoice()
{
    // lrand48 gives 0 to 2147483647, so the quotient stays below 1 and r is 0, 1 or 2. A draw of
    // 1073741824 gives 0.5, then 1.5, cut to 1, and plays "voice/quest_failed_2".
    const int r = static_cast<int>(static_cast<double>(lrand48()) / 2147483648.0 * 3.0);
    corvane::CommonSoundManager::getInstance()->playVoice("voice/quest_failed_" + std::to_string(r + 1), true);
}

// The player argument is not used, so the null passed when the effect could not be made is fine.
void QuestBattleRecoveryConfirmScene::ssbpEndRemoveCallBack(fx::Player*)
{
    VelkarisSprite* curtain = VelkarisSprite::create();
    curtain->setTexture("images/common_whiteDot.png");
    curtain->setPosition(eng::Vec2(0.0f, 0.0f));
    const eng::Size dot = curtain->getContentSize();
    // Stretches the dot over the visible area from its lower left corner: a dot 2 wide on a width
    // of 640 is scaled by 320. A side of 0 would divide by zero, so the visible size itself serves
    // as the scale.
    curtain->setScale(dot.width > 0.0f ? m_visibleSize.width / dot.width : m_visibleSize.width,
                      dot.height > 0.0f ? m_visibleSize.height / dot.height : m_visibleSize.height);
    curtain->setColor(eng::Color3B::BLACK);
    curtain->setOpacity(0);
    curtain->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    addChild(curtain, kCurtainOrder);
    // The report goes out 2 s after the effect's end, once the curtain is fully black: 1.5 s of
    // waiting and 0.5 s of fading.
    curtain->runAction(eng::Sequence::create(eng::DelayTime::create(1.5f), eng::FadeIn::create(0.5f),
                                             eng::CallFunc::create([this] { sendGiveUp(); }), nullptr));
}

void QuestBattleRecoveryConfirmScene::sendGiveUp()
{
    // Also used for a retry, which reads the wave results again, so m_battleModel has to stay set
    // until the report is accepted. With no model, empty results are sent.
    QuestBattleGameOverNetworkManager::getInstance()->executeWith(
        this, m_loadingLayer, getBattleId(), 0,
        m_battleModel != nullptr ? m_battleModel->getWaveResults() : QuestWaveResults());
}

void QuestBattleRecoveryConfirmScene::onHttpJsonRequestSuccess_QuestBattleRecoveryConfirmInitNetworkManager(
    int recoveryItemCnt, int recoveryItemForSelfCnt, std::string recoveryId)
{
    // Stored before the question appears. In this class only an accepted give-up clears it, so it
    // is still set when the player revives.
    SingletonUserCache::getInstance()->setRecoveryId(recoveryId);
    showQuestion(QuestBattleRecoveryConfirmLayer::create("", "", "", recoveryItemCnt, recoveryItemForSelfCnt, "復活する",
                                                         "あきらめる"),
                 this, &m_recoveryConfirmLayer);
}

// Nothing is done here; the screen acts on the player's choice in onReconnectStart or
// onReconnectCancelled.
void QuestBattleRecoveryConfirmScene::onHttpJsonRequestFailed_QuestBattleRecoveryConfirmInitNetworkManager(int) {}

void QuestBattleRecoveryConfirmScene::onClickButton1_QuestBattleRecoveryConfirmLayer()
{
    if (m_isLeaving) {
        return;
    }
    // Set before the item screen is opened, so that a further answer from the dialog does nothing.
    m_isLeaving = true;
    QuestBattleTrace::recordAnswer("revive");
    corvane::CommonSoundManager::getInstance()->playSe("se/reborn01", true);
    VelkarisSceneFlow::getInstance()->openItemUse(m_sceneDelegate, m_battleInput, m_battleModel);
}

void QuestBattleRecoveryConfirmScene::onClickButton2_QuestBattleRecoveryConfirmLayer()
{
    if (m_isLeaving) {
        return;
    }
    QuestBattleTrace::recordAnswer("give up");
    // m_isLeaving is left unset on purpose of the flow: the server's answer is still to come, and
    // its handler drops an accepted result when the flag is set.
    startLoading(kGiveUpRequestType);
}

void QuestBattleRecoveryConfirmScene::onHttpJsonRequestSuccess_QuestBattleGameOverNetworkManager(int resultType)
{
    if (resultType != 1) {
        eng::log("QuestBattleRecoveryConfirmScene::onHttpJsonRequestSuccess_QuestBattleGameOverNetworkManager "
                 "resultType is not 1");
        // Not a black screen with no way out: the question whether to send
        // it again, on a layer of the give-up's request type (the one that
        // ran went with its answer).
        if (VelkarisLoadingLayer* layer = startLoading(kGiveUpRequestType, false)) {
            layer->showReconnectDialog(kRefusedAnswerStatus);
        }
        return;
    }
    if (m_isLeaving) {
        return;
    }
    // The flow makes the map while the battle is still whole, then ends it.
    VelkarisSceneFlow::getInstance()->battleGivenUp(m_sceneDelegate);
    forgetBattle();
    SingletonUserCache::getInstance()->clearRecoveryId();
}

void QuestBattleRecoveryConfirmScene::onHttpJsonRequestFailed_QuestBattleGameOverNetworkManager(int) {}

void QuestBattleRecoveryConfirmScene::onReconnectStart(int requestType)
{
    if (requestType == kRecoveryConfirmRequestType) {
        // Asking for the counts has no presentation, so the normal start serves again. The give-up
        // calls sendGiveUp directly, because voice, effect and curtain have already played.
        onStartLoading(kRecoveryConfirmRequestType);
    } else if (requestType == kGiveUpRequestType) {
        sendGiveUp();
        S2LogUploadNetworkManager* upload = S2LogUploadNetworkManager::getInstance();
        upload->init();
        // The delegate is in place before execute, so the answer finds it. Both upload handlers
        // only log, so the outcome of the upload does not affect the give-up.
        upload->setDelegate(this);
        upload->execute();
    }
}

// The request type is ignored: cancelling either request leaves for my page.
void QuestBattleRecoveryConfirmScene::onReconnectCancelled(int) { leaveToMyPage(); }

void QuestBattleRecoveryConfirmScene::onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(int resultType)
{
    eng::log("QuestBattleRecoveryConfirmScene::onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate %d",
             resultType);
}

void QuestBattleRecoveryConfirmScene::onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(int statusCode)
{
    eng::log("QuestBattleRecoveryConfirmScene::onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate %d",
             statusCode);
}

QuestBattleRecoveryConfirmLayer* QuestBattleRecoveryConfirmScene::getRecoveryConfirmLayer() const
{
    // Null until the item counts have arrived and the question has been shown.
    return m_recoveryConfirmLayer;
}

} // namespace velkaris
