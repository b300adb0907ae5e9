/*
 * Shows a centred logo image and swaps itself for the scene its delegate names. init starts a
 * keyed one-shot timer and a touch listener, and the two race: the timer ends in onTimeout with a
 * fade, a lifted finger in onTouchEnded with a direct change. The timer key is their shared state,
 * since onTouchEnded acts only while that key is scheduled and removes it before leaving.
 */
#include "common/app/CorvaneSplashScene.h"

#include "common/app/CorvaneSplashSceneDelegate.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/director/TransitionFade.h"

namespace corvane {

namespace {

const char kSplashImage[] = "splash/munrell_splash.png";
const char kTimeoutKey[] = "CorvaneSplashScene::onTimeout";
const float kTimeoutSeconds = 2.0f;
const float kFadeSeconds = 0.5f;

} // namespace

// A layer that fails to initialise leaves the returned scene empty rather than null.
eng::Scene* CorvaneSplashScene::createScene(CorvaneSplashSceneDelegate* delegate)
{
    eng::Scene* scene = eng::Scene::create();
    CorvaneSplashScene* layer = create(delegate);
    if (scene != nullptr && layer != nullptr) {
        scene->addChild(layer);
    }
    return scene;
}

CorvaneSplashScene* CorvaneSplashScene::create(CorvaneSplashSceneDelegate* delegate)
{
    CorvaneSplashScene* layer = new CorvaneSplashScene(delegate);
    // autorelease comes only after init succeeds; a failed layer has no other owner yet, so it is
    // deleted directly.
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

CorvaneSplashScene::CorvaneSplashScene(CorvaneSplashSceneDelegate* delegate) : m_delegate(delegate) {}

CorvaneSplashScene::~CorvaneSplashScene() = default;

void CorvaneSplashScene::onEnter() { CommonFrameLayer::onEnter(); }

void CorvaneSplashScene::onExit() { CommonFrameLayer::onExit(); }

bool CorvaneSplashScene::init()
{
    if (!CommonFrameLayer::init()) {
        return false;
    }
    eng::Sprite* splash = eng::Sprite::create(kSplashImage);
    // The origin is added because the visible area need not begin at 0: with a width of 640 and an
    // origin of 10 the centre is at x 330.
    splash->setPosition(m_visibleSize.width / 2 + m_visibleOrigin.x, m_visibleSize.height / 2 + m_visibleOrigin.y);
    addChild(splash);

    scheduleOnce([this](float dt) { onTimeout(dt); }, kTimeoutSeconds, kTimeoutKey);

    // On the sprite: live while the splash is on the running scene.
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) { onTouchCancelled(touch, event); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, splash);
    return true;
}

bool CorvaneSplashScene::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void CorvaneSplashScene::onTouchMoved(eng::Touch*, eng::Event*) {}

void CorvaneSplashScene::onTouchEnded(eng::Touch*, eng::Event*)
{
    // A second touch ending before the scene change is applied (two fingers
    // lifted in one frame) finds the timer gone: the splash leaves only once.
    if (!isScheduled(kTimeoutKey)) {
        return;
    }
    // Removed before the delegate is asked, so that the timer cannot fire as well and request a
    // second scene. Without a delegate the timer is gone too, and the splash simply stays.
    unschedule(kTimeoutKey);
    if (m_delegate == nullptr) {
        return;
    }
    eng::Director::getInstance()->replaceScene(m_delegate->getCorvaneSplashScene_NextScene());
}

// A touch that is broken off leaves the timer running, so the timeout still applies.
void CorvaneSplashScene::onTouchCancelled(eng::Touch*, eng::Event*) {}

std::string CorvaneSplashScene::getPlayDefaultBgm() { return std::string(); }

void CorvaneSplashScene::onTimeout(float)
{
    if (m_delegate == nullptr) {
        return;
    }
    // Requested only now, so no next scene is made while the splash is still waiting.
    eng::Scene* next = m_delegate->getCorvaneSplashScene_NextScene();
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kFadeSeconds, next, eng::Color3B::WHITE));
}

} // namespace corvane
