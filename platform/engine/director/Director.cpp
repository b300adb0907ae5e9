/*
 * Drives each frame and owns the screen geometry and the scene stack. Stack methods change m_stack
 * at once but only record the wanted scene through setNextScene; mainLoop later calls
 * applyPendingScene, which runs the exit and enter callbacks and moves m_runningScene. The stack,
 * the running scene and the pending scene each hold their own reference, so a scene dropped from
 * the stack survives until its exit has run. View setters funnel into updateVisibleArea, which
 * derives the scales and the visible area from the frame size, design size and policy.
 */
#include "platform/engine/director/Director.h"

#include "platform/engine/actions/ActionManager.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/scheduling/MainThreadQueue.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/scheduling/Scheduler.h"
#include "platform/engine/director/TransitionScene.h"

#include <cmath>

namespace eng {

namespace {
const float kDefaultFrameWidth = 1080.0f;
const float kDefaultFrameHeight = 1920.0f;
} // namespace

Director* Director::getInstance()
{
    // Never destroyed: nodes may still be released while the process exits.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : m_frameSize(kDefaultFrameWidth, kDefaultFrameHeight),
      m_designSize(kDefaultFrameWidth, kDefaultFrameHeight),
      m_visibleSize(kDefaultFrameWidth, kDefaultFrameHeight),
      m_visibleOrigin(0.0f, 0.0f),
      m_scheduler(new Scheduler()),
      m_actionManager(new ActionManager()),
      m_eventDispatcher(new EventDispatcher())
{
    // Actions are advanced by this scheduled callback, so the scheduler's update in mainLoop moves
    // them too and no separate call is needed.
    ActionManager* actionManager = m_actionManager;
    m_scheduler->scheduleUpdate([actionManager](float dt) { actionManager->update(dt); }, actionManager,
                                Scheduler::kPrioritySystem, false);
}

// --- the view ---------------------------------------------------------------

void Director::setFrameSize(float width, float height)
{
    m_frameSize = Size(width, height);
    updateVisibleArea();
}

Size Director::getFrameSize() const { return m_frameSize; }

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    if (width <= 0.0f || height <= 0.0f) {
        eng::log("Director::setDesignResolutionSize: invalid size %.0fx%.0f", width, height);
        return;
    }
    m_designSize = Size(width, height);
    m_designSet = true;
    m_policy = policy;
    updateVisibleArea();
}

Size Director::getDesignResolutionSize() const { return m_designSize; }

ResolutionPolicy Director::getResolutionPolicy() const { return m_policy; }

Size Director::getVisibleSize() const { return m_visibleSize; }

Vec2 Director::getVisibleOrigin() const { return m_visibleOrigin; }

Size Director::getWinSize() const { return m_designSize; }

float Director::getScaleX() const { return m_scaleX; }

float Director::getScaleY() const { return m_scaleY; }

// Recomputes every derived view value from the frame and design sizes. It must run after any
// change to the frame, the design size or the policy, or the scales and visible area go stale.
void Director::updateVisibleArea()
{
    if (!m_designSet) {
        // With no design size set, the design follows the frame, so both scales come out as 1.
        m_designSize = m_frameSize;
    }
    const float fw = m_frameSize.width;
    const float fh = m_frameSize.height;
    float dw = m_designSize.width;
    float dh = m_designSize.height;
    // A zero design side gives scale 1 instead of a division by zero.
    float scaleX = dw > 0.0f ? fw / dw : 1.0f;
    float scaleY = dh > 0.0f ? fh / dh : 1.0f;
    m_visibleOrigin = Vec2(0.0f, 0.0f);
    if (m_designSet) {
        switch (m_policy) {
        // The larger scale fills the frame and crops the design. A 640x960 design in a 1080x1920
        // frame has scales 1.6875 and 2; 2 wins, so 540x960 is visible.
        case ResolutionPolicy::NO_BORDER:
            scaleX = scaleY = std::max(scaleX, scaleY);
            break;
        case ResolutionPolicy::SHOW_ALL:
            scaleX = scaleY = std::min(scaleX, scaleY);
            break;
        // Keeps the design height and refits the width: the same 640x960 design gets scale 2 and a
        // width of 1080 / 2 = 540.
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX = scaleY;
            dw = std::ceil(fw / scaleX);
            break;
        // Keeps the design width and refits the height: scale 1.6875 gives 1920 / 1.6875 = 1137.8,
        // rounded up to 1138.
        case ResolutionPolicy::FIXED_WIDTH:
            scaleY = scaleX;
            dh = std::ceil(fh / scaleY);
            break;
        // The axes keep separate scales, so the picture may be stretched.
        case ResolutionPolicy::EXACT_FIT:
        case ResolutionPolicy::UNKNOWN:
            break;
        }
        // The refitted side is stored back, but the fixed side is untouched, so a later frame
        // resize computes the other one afresh from it.
        m_designSize = Size(dw, dh);
    }
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    if (m_policy == ResolutionPolicy::NO_BORDER && m_designSet) {
        m_visibleSize = Size(fw / scaleX, fh / scaleY);
        // Centres the visible part in the design space: (640 - 540) / 2 puts the origin at x = 50
        // in the example above.
        m_visibleOrigin = Vec2((dw - m_visibleSize.width) / 2.0f, (dh - m_visibleSize.height) / 2.0f);
    } else {
        m_visibleSize = m_designSize;
    }
}

void Director::setContentScaleFactor(float scale)
{
    if (scale > 0.0f) {
        m_contentScaleFactor = scale;
    }
}

float Director::getContentScaleFactor() const { return m_contentScaleFactor; }

bool Director::hasOpenGLView() const { return m_openGLView; }

void Director::createOpenGLView(const std::string& viewName)
{
    m_openGLView = true;
    m_openGLViewName = viewName;
}

const std::string& Director::getOpenGLViewName() const { return m_openGLViewName; }

void Director::setClearColor(const Color4F& color) { m_clearColor = color; }

Color4F Director::getClearColor() const { return m_clearColor; }

void Director::setDisplayStats(bool display) { m_displayStats = display; }

bool Director::isDisplayStats() const { return m_displayStats; }

// --- the frame loop ---------------------------------------------------------

void Director::setAnimationInterval(double seconds)
{
    if (seconds > 0.0) {
        // Only stored: mainLoop steps by the dt it is given, not by this interval.
        m_animationInterval = seconds;
    }
}

double Director::getAnimationInterval() const { return m_animationInterval; }

void Director::stopAnimation() { m_animating = false; }

void Director::startAnimation() { m_animating = true; }

bool Director::isAnimationRunning() const { return m_animating; }

void Director::mainLoop(double dt)
{
    if (!m_animating) {
        return;
    }
    m_deltaTime = static_cast<float>(dt);
    Clock::getInstance()->advance(dt);
    MainThreadQueue::getInstance()->drain();
    m_scheduler->update(static_cast<float>(dt));
    // Applied after the scheduler has finished, so a callback that asks for a scene change does
    // not have the running scene exited in the middle of the update.
    applyPendingScene();
    ++m_totalFrames;
    // Emptied last, so autoreleased objects from this frame's callbacks are still there while the
    // scene change is applied.
    AutoreleasePool::getInstance()->clear();
}

unsigned int Director::getTotalFrames() const { return m_totalFrames; }

float Director::getDeltaTime() const { return m_deltaTime; }

// --- the scene stack --------------------------------------------------------

void Director::runWithScene(Scene* scene)
{
    if (!scene) {
        eng::log("Director::runWithScene: null scene");
        return;
    }
    if (!m_stack.empty()) {
        eng::log("Director::runWithScene: a scene is already running");
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    if (!scene) {
        eng::log("Director::replaceScene: null scene");
        return;
    }
    if (m_stack.empty()) {
        runWithScene(scene);
        return;
    }
    m_sendCleanupToScene = true;
    // Retain before release: if the scene is already on top of the stack, releasing first could
    // delete it.
    scene->retain();
    m_stack.back()->release();
    m_stack.back() = scene;
    setNextScene(scene);
}

void Director::pushScene(Scene* scene)
{
    if (!scene) {
        eng::log("Director::pushScene: null scene");
        return;
    }
    m_sendCleanupToScene = false;
    scene->retain();
    m_stack.push_back(scene);
    setNextScene(scene);
}

void Director::popScene()
{
    if (m_stack.empty()) {
        return;
    }
    // Drops the stack's reference only. A running scene is still held by m_runningScene, and one
    // not yet entered by m_nextScene.
    m_stack.back()->release();
    m_stack.pop_back();
    m_sendCleanupToScene = true;
    if (m_stack.empty()) {
        setNextScene(nullptr);
        // Must come after setNextScene, which clears this flag.
        m_exitPending = true;
        end();
        return;
    }
    setNextScene(m_stack.back());
}

void Director::popToRootScene()
{
    if (m_stack.size() <= 1) {
        return;
    }
    while (m_stack.size() > 1) {
        Scene* scene = m_stack.back();
        m_stack.pop_back();
        // The running one is exited when the change is applied.
        if (scene != m_runningScene) {
            if (scene->isRunning()) {
                scene->onExit();
            }
            // Scenes covered by a push were exited without cleanup, so it is made up for here
            // before their reference goes.
            scene->cleanup();
        }
        scene->release();
    }
    // Makes the running scene, skipped in the loop, get its cleanup when the change is applied.
    m_sendCleanupToScene = true;
    setNextScene(m_stack.back());
}

void Director::end()
{
    if (!m_ended) {
        eng::log("Director::end");
    }
    m_ended = true;
}

bool Director::isEnded() const { return m_ended; }

bool Director::isSendCleanupToScene() const { return m_sendCleanupToScene; }

Scene* Director::getRunningScene() const { return m_runningScene; }

// The vector is a copy, but its pointers carry no extra reference; retain a scene to keep it
// beyond its time on the stack.
std::vector<Scene*> Director::getSceneStack() const { return m_stack; }

std::string Director::getSceneStackDescription() const
{
    std::string text = "[";
    for (std::size_t i = 0; i < m_stack.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += m_stack[i]->getContentName();
    }
    return text + "]";
}

Scheduler* Director::getScheduler() const { return m_scheduler; }

ActionManager* Director::getActionManager() const { return m_actionManager; }

EventDispatcher* Director::getEventDispatcher() const { return m_eventDispatcher; }

// Holds one pending change at most, and the last request in a frame wins: replacing with B and
// then C releases B without ever entering it. Retaining the new scene before releasing the old one
// keeps the same scene alive when it is passed twice. Any new request also cancels a pending exit.
void Director::setNextScene(Scene* scene)
{
    if (scene) {
        scene->retain();
    }
    if (m_nextScene) {
        m_nextScene->release();
    }
    m_nextScene = scene;
    m_exitPending = false;
}

// Runs the leaving callbacks but keeps m_runningScene and its reference; the caller releases it
// afterwards.
void Director::exitRunningScene(bool cleanup)
{
    Scene* running = m_runningScene;
    if (!running) {
        return;
    }
    if (running->isRunning()) {
        running->onExitTransitionDidStart();
        running->onExit();
    }
    // A transition cut short leaves its incoming scene entered: it is dropped
    // as well.
    TransitionScene* transition = dynamic_cast<TransitionScene*>(running);
    Scene* abandoned = transition ? transition->getInScene() : nullptr;
    if (abandoned && abandoned->isRunning()) {
        abandoned->onExitTransitionDidStart();
        abandoned->onExit();
    }
    // Cleanup waits until both scenes have been exited.
    if (cleanup) {
        running->cleanup();
        if (abandoned) {
            abandoned->cleanup();
        }
    }
}

// Carries out the change recorded since the last frame: an exit after the last pop, or a switch to
// m_nextScene. How the old scene leaves depends on whether it or the new one is a transition.
void Director::applyPendingScene()
{
    if (m_exitPending) {
        m_exitPending = false;
        exitRunningScene(true);
        if (m_runningScene) {
            m_runningScene->release();
            m_runningScene = nullptr;
        }
        return;
    }
    Scene* next = m_nextScene;
    if (!next) {
        return;
    }
    // Cleared before any callback runs, so a change requested from onEnter or onExit is kept for
    // the next frame. The pending reference now belongs to next.
    m_nextScene = nullptr;
    // Happens when a scene is pushed and popped within one frame: the running scene is wanted
    // again, so only the extra reference is dropped and no callbacks run.
    if (next == m_runningScene) {
        next->release();
        return;
    }
    TransitionScene* runningTransition = dynamic_cast<TransitionScene*>(m_runningScene);
    const bool nextIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;
    // The transition that finishes has already entered its incoming scene.
    const bool alreadyEntered = runningTransition && runningTransition->getInScene() == next;
    // Three cases. A running transition that hands over to its own incoming scene, or to another
    // transition, exits alone. Otherwise a running scene is exited in full, including a cut-short
    // transition's incoming scene. A plain scene followed by a transition gets no callbacks here.
    if (runningTransition && (alreadyEntered || nextIsTransition)) {
        // Its incoming scene lives on (shown, or leaving through the next
        // transition).
        runningTransition->onExitTransitionDidStart();
        runningTransition->onExit();
        if (m_sendCleanupToScene) {
            runningTransition->cleanup();
        }
    } else if (m_runningScene && (runningTransition || !nextIsTransition)) {
        // An incoming transition takes over the leaving scene itself.
        exitRunningScene(m_sendCleanupToScene);
    }
    // Comes after the exit callbacks because this may be the last reference to the old scene.
    if (m_runningScene) {
        m_runningScene->release();
    }
    m_runningScene = next; // keeps the reference taken by setNextScene
    // A scene the transition has already entered must not get onEnter a second time.
    if (!alreadyEntered) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::reset()
{
    if (m_runningScene) {
        exitRunningScene(true);
        m_runningScene->release();
        m_runningScene = nullptr;
    }
    // Releases a change still waiting, so that it cannot be applied in the first frame after the
    // reset.
    setNextScene(nullptr);
    for (Scene* scene : m_stack) {
        // Scenes below the top are normally exited already, so onExit goes only to those still
        // running.
        if (scene->isRunning()) {
            scene->onExit();
        }
        scene->cleanup();
        scene->release();
    }
    m_stack.clear();
    m_exitPending = false;
    m_sendCleanupToScene = false;
    m_ended = false;
    m_animating = true;
    m_totalFrames = 0;
    m_deltaTime = 0.0f;
    m_animationInterval = 1.0 / 60.0;
    m_frameSize = Size(kDefaultFrameWidth, kDefaultFrameHeight);
    m_designSet = false;
    m_policy = ResolutionPolicy::UNKNOWN;
    m_contentScaleFactor = 1.0f;
    m_openGLView = false;
    m_openGLViewName.clear();
    m_clearColor = Color4F(0.0f, 0.0f, 0.0f, 1.0f);
    m_displayStats = false;
    m_eventDispatcher->setEnabled(true);
    // Needs the frame size and m_designSet restored first: from them it brings the design size
    // back to 1080x1920 and both scales to 1.
    updateVisibleArea();
}

} // namespace eng
