#pragma once

#include "common/ui/CommonFrameLayer.h"

#include <string>

namespace eng {
class Event;
class Scene;
class Touch;
}

namespace corvane {

class CorvaneSplashSceneDelegate;

// The first screen of every run: the publisher's logo for 2.0 s (then a 0.5 s
// fade through white) or until a touch ends anywhere (then at once). It asks
// its delegate for the next scene when it leaves; without a delegate it stays.
class CorvaneSplashScene : public CommonFrameLayer {
public:
    // A new scene holding one splash layer made by create(delegate).
    static eng::Scene* createScene(CorvaneSplashSceneDelegate* delegate);
    // Autoreleased; null when init fails. The delegate is not owned.
    static CorvaneSplashScene* create(CorvaneSplashSceneDelegate* delegate);

    explicit CorvaneSplashScene(CorvaneSplashSceneDelegate* delegate);
    ~CorvaneSplashScene() override;

    void onEnter() override;
    void onExit() override;
    bool init() override;

    // Claims every touch; no hit test.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    // Leaves at once, without a transition.
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // No music: the screen base stops whatever plays.
    std::string getPlayDefaultBgm() override;

    // The 2.0 s timer: leaves through a 0.5 s white fade.
    void onTimeout(float dt);

private:
    CorvaneSplashSceneDelegate* m_delegate;
};

} // namespace corvane
