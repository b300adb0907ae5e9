/*
 * Takes the player through buying a recovery item. The answer to the balance request opens either
 * a shortage notice or the question, and a yes sends the purchase request. First attempts and
 * reconnects share runRequest, and the purchase id waits in SingletonUserCache between the two
 * requests. The move to another battle screen depends on leave() returning true; the other
 * outcomes go through leaveToMyPage().
 */
#include "battle/scene/QuestBattleVonuCoinPurchaseScene.h"

#include "api/SingletonUserCache.h"
#include "api/managers/QuestBattleVonuCoinPurchaseInitNetworkManager.h"
#include "api/managers/QuestBattleVonuCoinPurchaseNetworkManager.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestBattleTrace.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "battle/scene/QuestBattleVonuCoinPurchaseLayer.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Scene.h"
#include "ui/VelkarisDialogOneBtnLayer.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"

namespace velkaris {

eng::Scene* QuestBattleVonuCoinPurchaseScene::createScene(KanvoSceneDelegate* delegate,
                                                          QuestNormalBattleInputDto* input, QuestBattleModel* model)
{
    return sceneHolding(create(delegate, input, model));
}

QuestBattleVonuCoinPurchaseScene* QuestBattleVonuCoinPurchaseScene::create(KanvoSceneDelegate* delegate,
                                                                           QuestNormalBattleInputDto* input,
                                                                           QuestBattleModel* model)
{
    return eng::createObject<QuestBattleVonuCoinPurchaseScene>(delegate, input, model);
}

QuestBattleVonuCoinPurchaseScene::QuestBattleVonuCoinPurchaseScene()
    : QuestBattleContinueScreenLayer("QuestBattleVonuCoinPurchaseScene")
{
}

QuestBattleVonuCoinPurchaseScene::~QuestBattleVonuCoinPurchaseScene()
{
    eng::log("QuestBattleVonuCoinPurchaseScene destructor");
    // Both managers are shared and outlive the screen, so they must drop their pointer to it
    // before a late answer reaches a deleted object.
    QuestBattleVonuCoinPurchaseInitNetworkManager::getInstance()->forgetDelegate(this);
    QuestBattleVonuCoinPurchaseNetworkManager::getInstance()->forgetDelegate(this);
}

void QuestBattleVonuCoinPurchaseScene::onStartLoading(int requestType)
{
    eng::log("QuestBattleVonuCoinPurchaseScene::onStartLoading");
    runRequest(requestType);
}

void QuestBattleVonuCoinPurchaseScene::onReconnectStart(int requestType) { runRequest(requestType); }

void QuestBattleVonuCoinPurchaseScene::runRequest(int requestType)
{
    const std::string battleId = getBattleId();
    if (requestType == kBalanceRequestType) {
        QuestBattleVonuCoinPurchaseInitNetworkManager::getInstance()->executeWith(this, m_loadingLayer, battleId);
    } else if (requestType == kPurchaseRequestType) {
        // Read from the cache at each attempt, so a reconnect repeats the purchase under the id
        // that the balance answer brought. Request types other than these two send nothing.
        const std::string purchaseId = SingletonUserCache::getInstance()->getVonuCoinId();
        QuestBattleVonuCoinPurchaseNetworkManager::getInstance()->executeWith(this, m_loadingLayer, battleId, purchaseId);
    }
}

void QuestBattleVonuCoinPurchaseScene::onHttpJsonRequestSuccess_QuestBattleVonuCoinPurchaseInitNetworkManager(
    int vonuCoinCnt, std::string vonuCoinId, int vonuCoinUseCnt)
{
    // An exact balance is enough: 50 held at a price of 50 goes on to the question, while 49 gets
    // the notice and stores no id.
    if (vonuCoinCnt < vonuCoinUseCnt) {
        showQuestion(VelkarisDialogOneBtnLayer::create("ヴォヌコインが足りません。\nバトルを終了します。", "マイページへ戻る"),
                     this, &m_notice);
        return;
    }
    // Stored before the question is shown, because a yes leads straight to runRequest, which takes
    // the id from the cache.
    SingletonUserCache::getInstance()->setVonuCoinId(vonuCoinId);
    showQuestion(QuestBattleVonuCoinPurchaseLayer::create(vonuCoinCnt, vonuCoinUseCnt, "購入する", "購入しない"), this,
                 &m_dialog);
}

// Nothing to do here: after a failure this screen acts when it is told that a reconnect starts or
// was cancelled.
void QuestBattleVonuCoinPurchaseScene::onHttpJsonRequestFailed_QuestBattleVonuCoinPurchaseInitNetworkManager(int) {}

void QuestBattleVonuCoinPurchaseScene::onClickButton1_QuestBattleVonuCoinPurchaseLayer()
{
    // A yes that arrives while the screen is leaving must not start a purchase.
    if (!m_isLeaving) {
        QuestBattleTrace::recordAnswer("buy a recovery item with premium currency");
        startLoading(kPurchaseRequestType);
    }
}

void QuestBattleVonuCoinPurchaseScene::onClickButton2_QuestBattleVonuCoinPurchaseLayer()
{
    if (!m_isLeaving) {
        QuestBattleTrace::recordAnswer("buy nothing");
    }
    if (leave()) {
        VelkarisSceneFlow::getInstance()->openRecoveryConfirm(m_sceneDelegate, m_battleInput, m_battleModel);
    }
}

void QuestBattleVonuCoinPurchaseScene::onHttpJsonRequestSuccess_QuestBattleVonuCoinPurchaseNetworkManager(
    int resultType)
{
    // Keeps an answer that arrives after the screen has begun to leave out of the battle's trace.
    if (!m_isLeaving) {
        QuestBattleTrace::recordAnswer(resultType == 1 ? "recovery item bought" : "purchase refused: the battle ends");
    }
    if (resultType == 1) {
        // The id has served its purchase and must not be used for another one, so it goes even
        // when leave() returns false and no screen is opened.
        SingletonUserCache::getInstance()->clearVonuCoinId();
        if (leave()) {
            VelkarisSceneFlow::getInstance()->openItemUse(m_sceneDelegate, m_battleInput, m_battleModel);
        }
        return;
    }
    // Any result other than 1 counts as a refusal.
    leaveToMyPage();
}

void QuestBattleVonuCoinPurchaseScene::onHttpJsonRequestFailed_QuestBattleVonuCoinPurchaseNetworkManager(int) {}

void QuestBattleVonuCoinPurchaseScene::onVelkarisDialogOneBtnLeftButton() { leaveToMyPage(); }

void QuestBattleVonuCoinPurchaseScene::onReconnectCancelled(int) { leaveToMyPage(); }


QuestBattleVonuCoinPurchaseLayer* QuestBattleVonuCoinPurchaseScene::getDialog() const { return m_dialog; }

VelkarisDialogOneBtnLayer* QuestBattleVonuCoinPurchaseScene::getNotice() const { return m_notice; }

} // namespace velkaris
