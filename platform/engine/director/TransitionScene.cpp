/*
 * Runs a timed change between two scenes as a scene of its own. Initialising picks and retains
 * both scenes, onEnter() enters the incoming one and schedules update(), and update() adds up the
 * time and passes the progress to onProgress(), which subclasses override to draw the effect. At
 * the end finish() asks the director to put the incoming scene in this one's place, and onExit()
 * completes the scenes' callbacks.
 */
#include "platform/engine/director/TransitionScene.h"

#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/base/Logging.h"

#include <algorithm>

namespace eng {

namespace {
// Frame steps add up to the duration only within rounding.
const double kEpsilon = 1e-6;
} // namespace

TransitionScene* TransitionScene::create(float duration, Scene* scene)
{
    TransitionScene* transition = new TransitionScene();
    if (transition->initWithDuration(duration, scene)) {
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

TransitionScene::~TransitionScene()
{
    // Both pointers are still null when initWithDuration() refused, so each is checked.
    if (m_inScene) {
        m_inScene->release();
    }
    if (m_outScene) {
        m_outScene->release();
    }
}

bool TransitionScene::initWithDuration(float duration, Scene* scene)
{
    if (!scene || !Scene::init()) {
        eng::log("TransitionScene: no scene to go to");
        return false;
    }
    m_duration = std::max(duration, 0.0f);
    m_inScene = scene;
    m_inScene->retain();
    Scene* running = Director::getInstance()->getRunningScene();
    // A transition over a transition leaves what the first one brings in.
    if (TransitionScene* other = dynamic_cast<TransitionScene*>(running)) {
        running = other->getInScene();
    }
    // Going to the scene that already runs leaves no outgoing scene, so onExit() does not exit the
    // scene being shown.
    if (running && running != scene) {
        m_outScene = running;
        m_outScene->retain();
    }
    return true;
}

Scene* TransitionScene::getInScene() const { return m_inScene; }

Scene* TransitionScene::getOutScene() const { return m_outScene; }

float TransitionScene::getDuration() const { return m_duration; }

float TransitionScene::getProgress() const
{
    // Avoids a division by zero: with no duration the progress jumps from 0 to 1 when finish() has
    // run.
    if (m_duration <= 0.0f) {
        return m_finished ? 1.0f : 0.0f;
    }
    return static_cast<float>(std::min(1.0, m_elapsed / m_duration));
}

bool TransitionScene::isFinished() const { return m_finished; }

void TransitionScene::onEnter()
{
    // Not Scene::onEnter: the incoming scene is the one the trace names.
    Node::onEnter();
    Director* director = Director::getInstance();
    // cleanup() uses this copy, not the value the director holds by then.
    m_sendCleanupToOutScene = director->isSendCleanupToScene();
    director->getEventDispatcher()->setEnabled(false);
    if (m_outScene) {
        m_outScene->onExitTransitionDidStart();
    }
    // A scene that is already running must not be entered a second time.
    if (!m_inScene->isRunning()) {
        m_inScene->onEnter();
    }
    m_elapsed = 0.0;
    m_finished = false;
    onProgress(0.0f);
    scheduleUpdate();
}

void TransitionScene::onExit()
{
    Node::onExit();
    if (m_outScene && m_outScene->isRunning()) {
        m_outScene->onExit();
    }
    if (m_inScene->isRunning()) {
        m_inScene->onEnterTransitionDidFinish();
    }
    // Done here and not in finish(), so that touches also come back when the transition is left
    // before its end.
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

void TransitionScene::cleanup()
{
    Scene::cleanup();
    if (m_sendCleanupToOutScene && m_outScene) {
        m_outScene->cleanup();
    }
}

void TransitionScene::update(float dt)
{
    if (m_finished) {
        return;
    }
    m_elapsed += dt;
    // With a duration of 1, an elapsed 0.9999995 already counts as done. getProgress() would still
    // be just below 1 there, so 1.0f is passed to let onProgress() see the exact end.
    const bool done = m_elapsed + kEpsilon >= m_duration;
    onProgress(done ? 1.0f : getProgress());
    if (done) {
        finish();
    }
}

void TransitionScene::onProgress(float progress)
{
    if (progress >= 1.0f) {
        m_inScene->setVisible(true);
    }
}

void TransitionScene::finish()
{
    m_finished = true;
    unscheduleUpdate();
    m_inScene->setVisible(true);
    if (m_outScene) {
        // It may be shown again after a pop.
        m_outScene->setVisible(true);
    }
    Director* director = Director::getInstance();
    const std::vector<Scene*> stack = director->getSceneStack();
    // Only a transition on top of the stack may hand over; otherwise the stack is left as it is.
    if (stack.empty() || stack.back() != this) {
        eng::log("TransitionScene: no longer on top of the stack");
        return;
    }
    director->replaceScene(m_inScene);
}

} // namespace eng
