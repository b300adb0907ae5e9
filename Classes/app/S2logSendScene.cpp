/*
 * Uploads the battle records behind a loading layer, then opens the quest map. Two one-shot timers
 * drive it: init arms the first, and startUpload then puts up the layer with this screen as its
 * delegate. onStartLoading, reached through that delegate or called directly when no layer could
 * be made, starts the shared upload manager. Success, failure and a cancelled reconnect all meet
 * in scheduleLeave, which arms the second timer.
 */
#include "app/S2logSendScene.h"

#include "api/managers/S2LogUploadNetworkManager.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Scene.h"
#include "ui/VelkarisSceneFlow.h"
#include "ui/VelkarisLoadingLayer.h"

namespace velkaris {

namespace {

const char kUploadKey[] = "S2logSendScene::startUpload";
const char kLeaveKey[] = "S2logSendScene::leave";
const float kUploadDelay = 0.5f;
const float kLeaveDelay = 0.5f;
const int kLoadingLayerZOrder = 200;
const int kRequestType = 0;

} // namespace

eng::Scene* S2logSendScene::createScene(KanvoSceneDelegate* delegate)
{
    eng::Scene* scene = eng::Scene::create();
    S2logSendScene* layer = create(delegate);
    if (scene != nullptr && layer != nullptr) {
        scene->addChild(layer);
    }
    return scene;
}

S2logSendScene* S2logSendScene::create(KanvoSceneDelegate* delegate)
{
    return eng::createObject<S2logSendScene>(delegate);
}

S2logSendScene::S2logSendScene() = default;

S2logSendScene::~S2logSendScene()
{
    // The manager is shared and holds a plain pointer to its delegate. The comparison clears that
    // pointer when it is ours and leaves alone a delegate that another screen has set since.
    S2LogUploadNetworkManager* manager = S2LogUploadNetworkManager::getInstance();
    if (manager->getDelegate() == this) {
        manager->setDelegate(nullptr);
    }
    eng::log("S2logSendScene destructor");
}

bool S2logSendScene::init(KanvoSceneDelegate* delegate)
{
    if (!CommonFrameLayer::init()) {
        return false;
    }
    m_kanvoSceneDelegate = delegate;
    scheduleOnce([this](float) { startUpload(); }, kUploadDelay, kUploadKey);
    return true;
}

std::string S2logSendScene::getPlayDefaultBgm() { return "bgm/menu"; }

bool S2logSendScene::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }

void S2logSendScene::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}

void S2logSendScene::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}

void S2logSendScene::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/) {}

void S2logSendScene::onStartLoading(int /*requestType*/)
{
    // The delegate is in place before execute, so an answer has a receiver from the first moment.
    S2LogUploadNetworkManager* manager = S2LogUploadNetworkManager::getInstance();
    manager->init();
    manager->setDelegate(this);
    manager->execute();
}

void S2logSendScene::onStopLoading() {}

void S2logSendScene::onReconnectStart(int /*requestType*/) {}

void S2logSendScene::onReconnectCancelled(int /*requestType*/) { scheduleLeave(); }

void S2logSendScene::onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(int /*resultType*/)
{
    scheduleLeave();
}

void S2logSendScene::onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(int /*statusCode*/)
{
    scheduleLeave();
}

KanvoSceneDelegate* S2logSendScene::getKanvoSceneDelegate() const { return m_kanvoSceneDelegate; }

VelkarisLoadingLayer* S2logSendScene::getLoadingLayer() const { return m_loadingLayer; }

void S2logSendScene::startUpload()
{
    VelkarisLoadingLayer* loading = VelkarisLoadingLayer::create(kRequestType);
    if (loading == nullptr) {
        // No indicator, but the records still go and the screen moves on.
        onStartLoading(kRequestType);
        return;
    }
    // Kept for getLoadingLayer. The delegate is set before the layer joins the screen, so it is
    // known by the time the layer is on show.
    m_loadingLayer = loading;
    loading->setDelegate(this);
    loading->setVisible(true);
    loading->startAnimation();
    loading->setRemoveOption(VelkarisLoadingLayer::REMOVE_OPTION_HIDE);
    addChild(loading, kLoadingLayerZOrder);
}

void S2logSendScene::scheduleLeave()
{
    // The flag is never reset, so one screen leaves once. If a failure is followed by a cancelled
    // reconnect, the second call returns here and the quest map is not opened twice.
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    scheduleOnce([this](float) { leave(); }, kLeaveDelay, kLeaveKey);
}

void S2logSendScene::leave()
{
    VelkarisSceneFlow::getInstance()->openQuestMapAfterRecords(m_kanvoSceneDelegate);
}

} // namespace velkaris
