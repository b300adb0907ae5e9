/*
 * Runs the revival as two requests with a question between them. The confirm request yields a
 * recovery id, which is parked in SingletonUserCache before the dialog is shown; consuming then
 * sends the continue request, which reads the id back from there. The result, or a declining tap,
 * picks the next screen through VelkarisSceneFlow, and each such move happens only if leave()
 * agrees. First sends and reconnects both go through runRequest, so a reconnect repeats the
 * request whose type it is handed.
 */
#include "battle/scene/QuestBattleItemUseConfirmScene.h"

#include "api/SingletonUserCache.h"
#include "api/managers/QuestBattleGameRetryNetworkManager.h"
#include "api/managers/QuestBattleItemUseConfirmInitNetworkManager.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestBattleTrace.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "battle/scene/QuestBattleItemUseConfirmLayer.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Scene.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"

namespace velkaris {

eng::Scene* QuestBattleItemUseConfirmScene::createScene(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                                        QuestBattleModel* model)
{
    return sceneHolding(create(delegate, input, model));
}

QuestBattleItemUseConfirmScene* QuestBattleItemUseConfirmScene::create(KanvoSceneDelegate* delegate,
                                                                       QuestNormalBattleInputDto* input,
                                                                       QuestBattleModel* model)
{
    return eng::createObject<QuestBattleItemUseConfirmScene>(delegate, input, model);
}

QuestBattleItemUseConfirmScene::QuestBattleItemUseConfirmScene()
    : QuestBattleContinueScreenLayer("QuestBattleItemUseConfirmScene")
{
}

// Both managers are shared instances that were handed this scene as their delegate in runRequest.
// Forgetting it here keeps a late answer from being delivered to a destroyed object.
QuestBattleItemUseConfirmScene::~QuestBattleItemUseConfirmScene()
{
    eng::log("QuestBattleItemUseConfirmScene destructor");
    QuestBattleItemUseConfirmInitNetworkManager::getInstance()->forgetDelegate(this);
    QuestBattleGameRetryNetworkManager::getInstance()->forgetDelegate(this);
}

void QuestBattleItemUseConfirmScene::onStartLoading(int requestType)
{
    eng::log("QuestBattleItemUseConfirmScene::onStartLoading");
    runRequest(requestType);
}

void QuestBattleItemUseConfirmScene::onReconnectStart(int requestType) { runRequest(requestType); }

// A type that is neither of the two constants sends nothing.
void QuestBattleItemUseConfirmScene::runRequest(int requestType)
{
    const std::string battleId = getBattleId();
    if (requestType == kConfirmRequestType) {
        QuestBattleItemUseConfirmInitNetworkManager::getInstance()->executeWith(this, m_loadingLayer, battleId);
    } else if (requestType == kContinueRequestType) {
        // The id is read when the request is sent, not kept in a member, so a repeat uses whatever
        // the cache holds at that moment. A null input sends quest id 0 and a null model sends
        // wave 0.
        const std::string recoveryId = SingletonUserCache::getInstance()->getRecoveryId();
        QuestBattleGameRetryNetworkManager::getInstance()->executeWith(
            this, m_loadingLayer, battleId, recoveryId, m_battleInput != nullptr ? m_battleInput->getQuestId() : 0,
            m_battleModel != nullptr ? m_battleModel->getCurrentQuestWaveNo() : 0);
    }
}

// The two item counts play no part in whether the question is shown. The id has to be stored
// first, because the dialog's consume button leads to the request that reads it.
void QuestBattleItemUseConfirmScene::onHttpJsonRequestSuccess_QuestBattleItemUseConfirmInitNetworkManager(
    int, int, std::string recoveryId)
{
    SingletonUserCache::getInstance()->setRecoveryId(recoveryId);
    showQuestion(QuestBattleItemUseConfirmLayer::create("消費する", "消費しない"), this, &m_dialog);
}

void QuestBattleItemUseConfirmScene::onHttpJsonRequestFailed_QuestBattleItemUseConfirmInitNetworkManager(int) {}

// The scene stays up after this tap: it is the delegate that receives the continue request's
// answer, and that answer decides where to go. Once the scene is leaving, the tap is dropped.
void QuestBattleItemUseConfirmScene::onClickButton1_QuestBattleItemUseConfirmLayer()
{
    if (!m_isLeaving) {
        QuestBattleTrace::recordAnswer("use a recovery item");
        startLoading(kContinueRequestType);
    }
}

void QuestBattleItemUseConfirmScene::onClickButton2_QuestBattleItemUseConfirmLayer()
{
    // The flag is read ahead of leave(), so the trace records only an answer that arrives while
    // the scene is not yet leaving.
    if (!m_isLeaving) {
        QuestBattleTrace::recordAnswer("use no recovery item");
    }
    if (leave()) {
        VelkarisSceneFlow::getInstance()->openRecoveryConfirm(m_sceneDelegate, m_battleInput, m_battleModel);
    }
}

void QuestBattleItemUseConfirmScene::onHttpJsonRequestSuccess_QuestBattleGameRetryNetworkManager(int resultType)
{
    // The id is dropped for either result. A failed request does not come through here, so its id
    // stays cached for a repeat.
    SingletonUserCache::getInstance()->clearRecoveryId();
    // Only 1 counts as granted; any other value, 0 or 2 for instance, takes the purchase branch.
    if (resultType == 1) {
        if (!m_isLeaving) {
            QuestBattleTrace::recordAnswer(
                "the battle goes on in wave " +
                std::to_string(m_battleModel != nullptr ? m_battleModel->getCurrentQuestWaveNo() : 0));
        }
        if (leave()) {
            VelkarisSceneFlow::getInstance()->resumeBattle(m_sceneDelegate, m_battleInput, m_battleModel);
        }
    } else {
        if (!m_isLeaving) {
            QuestBattleTrace::recordAnswer("no recovery item taken: premium currency next");
        }
        if (leave()) {
            VelkarisSceneFlow::getInstance()->openCoinPurchase(m_sceneDelegate, m_battleInput, m_battleModel);
        }
    }
}

void QuestBattleItemUseConfirmScene::onHttpJsonRequestFailed_QuestBattleGameRetryNetworkManager(int) {}

// The request type is ignored: giving up on either request ends in the same place.
void QuestBattleItemUseConfirmScene::onReconnectCancelled(int) { leaveToMyPage(); }

QuestBattleItemUseConfirmLayer* QuestBattleItemUseConfirmScene::getDialog() const { return m_dialog; }

} // namespace velkaris
