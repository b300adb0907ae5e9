#include "battle/scene/QuestBattleVonuCoinPurchaseScene.h"

#include "api/SingletonUserCache.h"
#include "api/managers/QuestBattleVonuCoinPurchaseInitNetworkManager.h"
#include "api/managers/QuestBattleVonuCoinPurchaseNetworkManager.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestBattleTrace.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "battle/scene/QuestBattleSceneUtils.h"
#include "battle/scene/QuestBattleVonuCoinPurchaseLayer.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Scene.h"
#include "ui/VelkarisDialogOneBtnLayer.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"

namespace velkaris {

namespace {

const WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE kMyPage = WEBVIEW_LOAD_MYPAGE;

} // namespace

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

QuestBattleVonuCoinPurchaseScene::QuestBattleVonuCoinPurchaseScene() = default;

QuestBattleVonuCoinPurchaseScene::~QuestBattleVonuCoinPurchaseScene()
{
    eng::log("QuestBattleVonuCoinPurchaseScene destructor");
    QuestBattleVonuCoinPurchaseInitNetworkManager::getInstance()->forgetDelegate(this);
    QuestBattleVonuCoinPurchaseNetworkManager::getInstance()->forgetDelegate(this);
    QuestBattleSceneUtils::keepLoadingLayer(&m_loadingLayer, nullptr);
}

bool QuestBattleVonuCoinPurchaseScene::init(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                            QuestBattleModel* model)
{
    if (!QuestBattleScreenLayer::init()) {
        return false;
    }
    m_battleModel = model;
    m_battleInput = input;
    m_sceneDelegate = delegate;
    QuestBattleSceneUtils::addBattleBackground(this, getBattleBgImagePath(input != nullptr ? input->getQuestBg() : ""),
                                               m_visibleSize);
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    startLoading(kBalanceRequestType);
    return true;
}

void QuestBattleVonuCoinPurchaseScene::startLoading(int requestType)
{
    QuestBattleSceneUtils::showLoadingLayer(this, this, requestType, &m_loadingLayer);
}

void QuestBattleVonuCoinPurchaseScene::onStartLoading(int requestType)
{
    eng::log("QuestBattleVonuCoinPurchaseScene::onStartLoading");
    runRequest(requestType);
}

void QuestBattleVonuCoinPurchaseScene::onReconnectStart(int requestType) { runRequest(requestType); }

void QuestBattleVonuCoinPurchaseScene::runRequest(int requestType)
{
    const std::string battleId = m_battleInput != nullptr ? m_battleInput->getBattleId() : std::string();
    if (requestType == kBalanceRequestType) {
        QuestBattleVonuCoinPurchaseInitNetworkManager::getInstance()->executeWith(this, m_loadingLayer, battleId);
    } else if (requestType == kPurchaseRequestType) {
        const std::string purchaseId = SingletonUserCache::getInstance()->getVonuCoinId();
        QuestBattleVonuCoinPurchaseNetworkManager::getInstance()->executeWith(this, m_loadingLayer, battleId, purchaseId);
    }
}

void QuestBattleVonuCoinPurchaseScene::onHttpJsonRequestSuccess_QuestBattleVonuCoinPurchaseInitNetworkManager(
    int vonuCoinCnt, std::string vonuCoinId, int vonuCoinUseCnt)
{
    if (vonuCoinCnt < vonuCoinUseCnt) {
        VelkarisDialogOneBtnLayer* notice =
            VelkarisDialogOneBtnLayer::create("ヴォヌコインが足りません。\nバトルを終了します。", "マイページへ戻る");
        if (notice != nullptr) {
            m_notice = notice;
            notice->setDelegate(this);
            notice->setVisible(true);
            notice->setRemoveOption(VelkarisDialogOneBtnLayer::REMOVE_OPTION_HIDE);
            addChild(notice);
        }
        return;
    }
    SingletonUserCache::getInstance()->setVonuCoinId(vonuCoinId);
    QuestBattleVonuCoinPurchaseLayer* dialog =
        QuestBattleVonuCoinPurchaseLayer::create(vonuCoinCnt, vonuCoinUseCnt, "購入する", "購入しない");
    if (dialog == nullptr) {
        return;
    }
    m_dialog = dialog;
    dialog->setDelegate(this);
    dialog->setVisible(true);
    dialog->setRemoveOption(QuestBattleVonuCoinPurchaseLayer::REMOVE_OPTION_HIDE);
    addChild(dialog);
}

void QuestBattleVonuCoinPurchaseScene::onHttpJsonRequestFailed_QuestBattleVonuCoinPurchaseInitNetworkManager(int) {}

void QuestBattleVonuCoinPurchaseScene::onClickButton1_QuestBattleVonuCoinPurchaseLayer()
{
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
    if (!m_isLeaving) {
        QuestBattleTrace::recordAnswer(resultType == 1 ? "recovery item bought" : "purchase refused: the battle ends");
    }
    if (resultType == 1) {
        SingletonUserCache::getInstance()->clearVonuCoinId();
        if (leave()) {
            VelkarisSceneFlow::getInstance()->openItemUse(m_sceneDelegate, m_battleInput, m_battleModel);
        }
        return;
    }
    leaveToMyPage();
}

void QuestBattleVonuCoinPurchaseScene::onHttpJsonRequestFailed_QuestBattleVonuCoinPurchaseNetworkManager(int) {}

void QuestBattleVonuCoinPurchaseScene::onVelkarisDialogOneBtnLeftButton() { leaveToMyPage(); }

void QuestBattleVonuCoinPurchaseScene::onReconnectCancelled(int) { leaveToMyPage(); }

void QuestBattleVonuCoinPurchaseScene::leaveToMyPage()
{
    if (m_isLeaving) {
        return;
    }
    m_isLeaving = true;
    VelkarisSceneFlow::getInstance()->endBattle(m_battleModel, m_battleInput);
    m_battleModel = nullptr;
    m_battleInput = nullptr;
    VelkarisSceneFlow::getInstance()->closeNativeScreen();
    onClickKanvoMenuButton(kMyPage, "");
}

bool QuestBattleVonuCoinPurchaseScene::leave()
{
    if (m_isLeaving) {
        return false;
    }
    m_isLeaving = true;
    return true;
}

void QuestBattleVonuCoinPurchaseScene::onClickKanvoMenuButton(
    WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type, std::string name)
{
    VelkarisSceneFunction::onClickKanvoMenuButton(type, m_sceneDelegate, name);
}

void QuestBattleVonuCoinPurchaseScene::onStopLoading() { eng::log("QuestBattleVonuCoinPurchaseScene::onStopLoading"); }

QuestBattleVonuCoinPurchaseLayer* QuestBattleVonuCoinPurchaseScene::getDialog() const { return m_dialog; }

VelkarisDialogOneBtnLayer* QuestBattleVonuCoinPurchaseScene::getNotice() const { return m_notice; }

VelkarisLoadingLayer* QuestBattleVonuCoinPurchaseScene::getLoadingLayer() const { return m_loadingLayer; }

} // namespace velkaris
