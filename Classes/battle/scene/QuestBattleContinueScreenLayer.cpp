/*
 * Holds the battle's model, input and scene delegate for the screens built on it, and controls how
 * they are left. init stores these pointers, lays the background and starts the first loading
 * layer. The ways out share m_isLeaving, so once one of them has begun, leave and leaveToMyPage
 * refuse to start another. None of the three battle pointers is released here.
 */
#include "battle/scene/QuestBattleContinueScreenLayer.h"

#include "battle/model/QuestNormalBattleInputDto.h"
#include "battle/scene/QuestBattleSceneUtils.h"
#include "platform/engine/base/Logging.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"

namespace velkaris {

const WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE QuestBattleContinueScreenLayer::kMyPage = WEBVIEW_LOAD_MYPAGE;

QuestBattleContinueScreenLayer::QuestBattleContinueScreenLayer(const char* screenName) : m_screenName(screenName) {}

QuestBattleContinueScreenLayer::~QuestBattleContinueScreenLayer()
{
    VelkarisLayerUtils::keepLoadingLayer(&m_loadingLayer, nullptr);
}

bool QuestBattleContinueScreenLayer::init(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                          QuestBattleModel* model)
{
    if (!QuestBattleScreenLayer::init()) {
        return false;
    }
    // The pointers are stored before startLoading, because starting the loading layer sends the
    // first request, which may already need them.
    m_battleModel = model;
    m_battleInput = input;
    m_sceneDelegate = delegate;
    QuestBattleSceneUtils::addBattleBackground(this, getBattleBgImagePath(input != nullptr ? input->getQuestBg() : ""),
                                               m_visibleSize);
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    startLoading(0);
    return true;
}

VelkarisLoadingLayer* QuestBattleContinueScreenLayer::startLoading(int requestType, bool start)
{
    VelkarisLayerUtils::LoadingLayerOptions loading;
    loading.start = start;
    loading.retained = true;
    return VelkarisLayerUtils::showLoadingLayer(this, this, requestType, &m_loadingLayer, loading);
}

// Only claims the way out: the battle pointers stay set, so the caller can still hand them to the
// next screen.
bool QuestBattleContinueScreenLayer::leave()
{
    if (m_isLeaving) {
        return false;
    }
    m_isLeaving = true;
    return true;
}

// Sets the leaving flag too, so a later leave returns false. From here on the model and input
// getters return null and getBattleId returns an empty string.
void QuestBattleContinueScreenLayer::forgetBattle()
{
    m_isLeaving = true;
    m_battleModel = nullptr;
    m_battleInput = nullptr;
}

void QuestBattleContinueScreenLayer::leaveToMyPage()
{
    if (m_isLeaving) {
        return;
    }
    // The pointers are dropped before closeNativeScreen ends the battle, so none is left here
    // pointing at it. The scene delegate is kept, since the menu call below still needs it.
    forgetBattle();
    VelkarisSceneFlow::getInstance()->closeNativeScreen();
    onClickKanvoMenuButton(kMyPage, "");
}

void QuestBattleContinueScreenLayer::onStopLoading() { eng::log("%s::onStopLoading", m_screenName); }

void QuestBattleContinueScreenLayer::onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type, std::string name)
{
    VelkarisSceneFunction::onClickKanvoMenuButton(type, m_sceneDelegate, name);
}

std::string QuestBattleContinueScreenLayer::getBattleId() const
{
    return m_battleInput != nullptr ? m_battleInput->getBattleId() : std::string();
}

VelkarisLoadingLayer* QuestBattleContinueScreenLayer::getLoadingLayer() const { return m_loadingLayer; }

QuestBattleModel* QuestBattleContinueScreenLayer::getBattleModel() const { return m_battleModel; }

QuestNormalBattleInputDto* QuestBattleContinueScreenLayer::getBattleInput() const { return m_battleInput; }

} // namespace velkaris
