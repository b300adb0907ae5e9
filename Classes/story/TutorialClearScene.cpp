/*
 * Runs the step between the tutorial battle and the quest map as a chain of callbacks. init()
 * schedules a delayed start, which puts up the loading layer; that layer calls back into
 * onStartLoading, and runChain() hands the work to the shared network manager with this scene as
 * delegate. Success copies the rewards, stores the save point and opens the quest map, while a
 * failure leaves the next move to the loading layer's retry or cancel callback. The destructor
 * withdraws the scene from the manager, which outlives it.
 */
#include "story/TutorialClearScene.h"

#include "api/SingletonUserCache.h"
#include "api/requests/HttpJsonNewTutorialGetRewardInfo.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/nodes/LayerColor.h"
#include "platform/engine/nodes/Scene.h"
#include "story/TutorialClearInitNetworkManager.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"

namespace velkaris {

namespace {

// Passed to showLoadingLayer; the callbacks here ignore the request type they receive.
const int kRequestType = 0;
const int kTutorialClearedSavePoint = 3;

} // namespace

eng::Scene* TutorialClearScene::createScene(KanvoSceneDelegate* delegate) { return sceneHolding(create(delegate)); }

TutorialClearScene* TutorialClearScene::create(KanvoSceneDelegate* delegate)
{
    return eng::createObject<TutorialClearScene>(delegate);
}

TutorialClearScene::TutorialClearScene() = default;

TutorialClearScene::~TutorialClearScene()
{
    // The manager is a singleton that holds this scene as its delegate, so the scene must be
    // withdrawn before its memory goes.
    TutorialClearInitNetworkManager::getInstance()->forgetDelegate(this);
}

void TutorialClearScene::onEnter() { CommonFrameLayer::onEnter(); }

void TutorialClearScene::onExit() { CommonFrameLayer::onExit(); }

std::string TutorialClearScene::getPlayDefaultBgm() { return "bgm/hanyou"; }

bool TutorialClearScene::isPlayDefaultBgm() { return false; }

bool TutorialClearScene::init(KanvoSceneDelegate* delegate)
{
    if (!CommonFrameLayer::init()) {
        return false;
    }
    m_sceneDelegate = delegate;
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 0)));
    // The network start waits for this timer; init() itself sends nothing.
    scheduleOnce(&TutorialClearScene::onEnterInitNetwork, kStartDelay);
    return true;
}

void TutorialClearScene::onEnterInitNetwork(float)
{
    VelkarisLayerUtils::LoadingLayerOptions loading;
    loading.zOrder = kLoadingLayerOrder;
    loading.hideWhenDone = true;
    VelkarisLayerUtils::showLoadingLayer(this, this, kRequestType, &m_loadingLayer, loading);
}

void TutorialClearScene::onStartLoading(int) { runChain(); }

void TutorialClearScene::onStopLoading() {}

void TutorialClearScene::onReconnectStart(int) { runChain(); }

void TutorialClearScene::onReconnectCancelled(int) { VelkarisSceneFlow::getInstance()->openTitle(); }

void TutorialClearScene::runChain()
{
    // Reads m_loadingLayer when called, so the loading layer must have been shown first.
    TutorialClearInitNetworkManager::getInstance()->executeWith(this, m_loadingLayer);
}

void TutorialClearScene::onHttpJsonRequestSuccess_TutorialClearInitNetworkManager(
    int, HttpDataNewTutorialGetRewardInfoNormalResponse* rewardInfo)
{
    // Emptied first so that a repeated success replaces the rewards instead of appending to them.
    m_rewards.clear();
    // A null answer counts as zero rewards, and the scene still moves on to the quest map.
    const int count = rewardInfo != nullptr ? rewardInfo->getTutorialClearKeyCnt() : 0;
    for (int i = 0; i < count; ++i) {
        m_rewards.emplace_back(rewardInfo->getTutorialItemName(i), rewardInfo->getTutorialItemCount(i),
                               rewardInfo->getTutorialItemImgPath(i), rewardInfo->getTutorialItemImgFile(i));
    }
    // Written only on this success path, so a failed or cancelled chain leaves the save point as
    // it was.
    SingletonUserCache::getInstance()->setTutorialSavePoint(kTutorialClearedSavePoint);
    VelkarisSceneFlow::getInstance()->openQuestMap(m_sceneDelegate, false, true, m_rewards);
}

void TutorialClearScene::onHttpJsonRequestFailed_TutorialClearInitNetworkManager(int) {}

VelkarisLoadingLayer* TutorialClearScene::getLoadingLayer() const { return m_loadingLayer; }

KanvoSceneDelegate* TutorialClearScene::getSceneDelegate() const { return m_sceneDelegate; }

const std::vector<QuestClearReward>& TutorialClearScene::getRewards() const { return m_rewards; }

} // namespace velkaris
