#include "battle/scene/QuestBattleItemUseConfirmScene.h"

#include "api/SingletonUserCache.h"
#include "api/managers/QuestBattleGameRetryNetworkManager.h"
#include "api/managers/QuestBattleItemUseConfirmInitNetworkManager.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestBattleTrace.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "battle/scene/QuestBattleItemUseConfirmLayer.h"
#include "battle/scene/QuestBattleSceneUtils.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Scene.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"

namespace velkaris {

namespace {

const WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE kMyPage = WEBVIEW_LOAD_MYPAGE;

} // namespace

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

QuestBattleItemUseConfirmScene::QuestBattleItemUseConfirmScene() = default;

QuestBattleItemUseConfirmScene::~QuestBattleItemUseConfirmScene()
{
    eng::log("QuestBattleItemUseConfirmScene destructor");
    QuestBattleItemUseConfirmInitNetworkManager::getInstance()->forgetDelegate(this);
    QuestBattleGameRetryNetworkManager::getInstance()->forgetDelegate(this);
    QuestBattleSceneUtils::keepLoadingLayer(&m_loadingLayer, nullptr);
}

bool QuestBattleItemUseConfirmScene::init(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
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
    startLoading(kConfirmRequestType);
    return true;
}

void QuestBattleItemUseConfirmScene::startLoading(int requestType)
{
    QuestBattleSceneUtils::showLoadingLayer(this, this, requestType, &m_loadingLayer);
}

void QuestBattleItemUseConfirmScene::onStartLoading(int requestType)
{
    eng::log("QuestBattleItemUseConfirmScene::onStartLoading");
    runRequest(requestType);
}

void QuestBattleItemUseConfirmScene::onReconnectStart(int requestType) { runRequest(requestType); }

void QuestBattleItemUseConfirmScene::runRequest(int requestType)
{
    const std::string battleId = m_battleInput != nullptr ? m_battleInput->getBattleId() : std::string();
    if (requestType == kConfirmRequestType) {
        QuestBattleItemUseConfirmInitNetworkManager::getInstance()->executeWith(this, m_loadingLayer, battleId);
    } else if (requestType == kContinueRequestType) {
        const std::string recoveryId = SingletonUserCache::getInstance()->getRecoveryId();
        QuestBattleGameRetryNetworkManager::getInstance()->executeWith(
            this, m_loadingLayer, battleId, recoveryId, m_battleInput != nullptr ? m_battleInput->getQuestId() : 0,
            m_battleModel != nullptr ? m_battleModel->getCurrentQuestWaveNo() : 0);
    }
}

void QuestBattleItemUseConfirmScene::onHttpJsonRequestSuccess_QuestBattleItemUseConfirmInitNetworkManager(
    int, int, std::string recoveryId)
{
    SingletonUserCache::getInstance()->setRecoveryId(recoveryId);
    QuestBattleItemUseConfirmLayer* dialog = QuestBattleItemUseConfirmLayer::create("消費する", "消費しない");
    if (dialog == nullptr) {
        return;
    }
    m_dialog = dialog;
    dialog->setDelegate(this);
    dialog->setVisible(true);
    dialog->setRemoveOption(QuestBattleItemUseConfirmLayer::REMOVE_OPTION_HIDE);
    addChild(dialog);
}

void QuestBattleItemUseConfirmScene::onHttpJsonRequestFailed_QuestBattleItemUseConfirmInitNetworkManager(int) {}

void QuestBattleItemUseConfirmScene::onClickButton1_QuestBattleItemUseConfirmLayer()
{
    if (!m_isLeaving) {
        QuestBattleTrace::recordAnswer("use a recovery item");
        startLoading(kContinueRequestType);
    }
}

void QuestBattleItemUseConfirmScene::onClickButton2_QuestBattleItemUseConfirmLayer()
{
    if (!m_isLeaving) {
        QuestBattleTrace::recordAnswer("use no recovery item");
    }
    if (leave()) {
        VelkarisSceneFlow::getInstance()->openRecoveryConfirm(m_sceneDelegate, m_battleInput, m_battleModel);
    }
}

void QuestBattleItemUseConfirmScene::onHttpJsonRequestSuccess_QuestBattleGameRetryNetworkManager(int resultType)
{
    SingletonUserCache::getInstance()->clearRecoveryId();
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

void QuestBattleItemUseConfirmScene::onReconnectCancelled(int)
{
    if (m_isLeaving) {
        return;
    }
    m_isLeaving = true;
    // Leaving for my page ends the battle.
    VelkarisSceneFlow::getInstance()->endBattle(m_battleModel, m_battleInput);
    m_battleModel = nullptr;
    m_battleInput = nullptr;
    VelkarisSceneFlow::getInstance()->closeNativeScreen();
    onClickKanvoMenuButton(kMyPage, "");
}

bool QuestBattleItemUseConfirmScene::leave()
{
    if (m_isLeaving) {
        return false;
    }
    m_isLeaving = true;
    return true;
}

void QuestBattleItemUseConfirmScene::onClickKanvoMenuButton(
    WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type, std::string name)
{
    VelkarisSceneFunction::onClickKanvoMenuButton(type, m_sceneDelegate, name);
}

void QuestBattleItemUseConfirmScene::onStopLoading() { eng::log("QuestBattleItemUseConfirmScene::onStopLoading"); }

QuestBattleItemUseConfirmLayer* QuestBattleItemUseConfirmScene::getDialog() const { return m_dialog; }

VelkarisLoadingLayer* QuestBattleItemUseConfirmScene::getLoadingLayer() const { return m_loadingLayer; }

} // namespace velkaris
