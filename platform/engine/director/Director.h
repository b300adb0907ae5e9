#pragma once

#include "platform/engine/base/Color4F.h"
#include "platform/engine/director/ResolutionPolicy.h"
#include "platform/engine/base/Size.h"
#include "platform/engine/base/Vec2.h"

#include <string>
#include <vector>

namespace eng {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;

// The one director of the process: the screen's sizes, the frame loop, the
// scene stack, and the scheduler, action manager and event dispatcher that
// every node uses. The host (or a test) calls mainLoop(dt) once per frame.
class Director {
public:
    static Director* getInstance();

    // --- the view ---------------------------------------------------------
    // The "GL view" frame in pixels (the host sets it; default 1080x1920).
    void setFrameSize(float width, float height);
    Size getFrameSize() const;
    // The coordinate space the game lays out in. Until it is set it equals
    // the frame size.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const;
    // The part of the design space that the frame shows, and where it starts.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // The design size (what the running scene covers).
    Size getWinSize() const;
    // Frame pixels per design point on each axis.
    float getScaleX() const;
    float getScaleY() const;
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const;
    // State only: whether the game has created its view, and its name.
    bool hasOpenGLView() const;
    void createOpenGLView(const std::string& viewName);
    const std::string& getOpenGLViewName() const;
    // State only: the colour the view is cleared with before each frame
    // (default opaque black).
    void setClearColor(const Color4F& color);
    Color4F getClearColor() const;
    void setDisplayStats(bool display);
    bool isDisplayStats() const;

    // --- the frame loop ---------------------------------------------------
    // Seconds per frame the game asks for (default 1/60).
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const;
    // A stopped loop runs no frames: mainLoop does nothing, not even move the
    // clock (Application::runFor moves it instead).
    void stopAnimation();
    void startAnimation();
    bool isAnimationRunning() const;
    // One frame: the clock advances by dt, the main-thread queue drains, the
    // scheduler runs (the action manager first), a pending scene change is
    // applied, then the autorelease pool drains.
    void mainLoop(double dt);
    unsigned int getTotalFrames() const;
    // The dt of the last frame.
    float getDeltaTime() const;

    // --- the scene stack --------------------------------------------------
    // Scene changes take effect in the next frame (after its callbacks).
    // The first scene; ignored (logged) when the stack is not empty.
    void runWithScene(Scene* scene);
    // Replaces the top of the stack; the old scene is exited and cleaned up.
    void replaceScene(Scene* scene);
    // Puts the scene over the running one, which is exited but kept.
    void pushScene(Scene* scene);
    // Back to the scene below; popping the last one ends the director.
    void popScene();
    // Back to the bottom scene; every scene above it is cleaned up.
    void popToRootScene();
    // Recorded only: the host stops; a test process keeps going.
    void end();
    bool isEnded() const;
    // True when the last change was a replace or pop (the leaving scene is
    // cleaned up), false after a push.
    bool isSendCleanupToScene() const;
    Scene* getRunningScene() const;
    // Bottom first.
    std::vector<Scene*> getSceneStack() const;
    // "[WebViewScene, TitleScene]": each scene's content name, bottom first.
    std::string getSceneStackDescription() const;

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // Tests: exits and drops every scene and puts the view and loop settings
    // back to their defaults. Schedules of nodes outside the scenes stay.
    void reset();

private:
    Director();
    void setNextScene(Scene* scene);
    void applyPendingScene();
    void exitRunningScene(bool cleanup);
    void updateVisibleArea();

    Size m_frameSize;
    Size m_designSize;
    bool m_designSet = false;
    ResolutionPolicy m_policy = ResolutionPolicy::UNKNOWN;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    Size m_visibleSize;
    Vec2 m_visibleOrigin;
    float m_contentScaleFactor = 1.0f;
    bool m_openGLView = false;
    std::string m_openGLViewName;
    Color4F m_clearColor = Color4F(0.0f, 0.0f, 0.0f, 1.0f);
    bool m_displayStats = false;

    double m_animationInterval = 1.0 / 60.0;
    bool m_animating = true;
    unsigned int m_totalFrames = 0;
    float m_deltaTime = 0.0f;

    std::vector<Scene*> m_stack; // retained
    Scene* m_runningScene = nullptr; // retained
    Scene* m_nextScene = nullptr; // retained
    bool m_exitPending = false;
    bool m_sendCleanupToScene = false;
    bool m_ended = false;

    Scheduler* m_scheduler;
    ActionManager* m_actionManager;
    EventDispatcher* m_eventDispatcher;
};

} // namespace eng
