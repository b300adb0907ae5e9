#pragma once

#include "common/ui/CommonFrameLayer.h"

namespace eng {
class Event;
class Ref;
class Scene;
class Touch;
} // namespace eng

namespace velkaris {

// The developer menu, pushed by the home screen's menu in developer builds:
// a black page with a close button and four numbered buttons, each pushing
// one of the developer scenes Debug1001Scene to Debug1004Scene. Only the
// buttons take touches.
class DebugTopScene : public corvane::CommonFrameLayer {
public:
    // A new scene holding create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static DebugTopScene* create();

    DebugTopScene();
    ~DebugTopScene() override;

    // False only when the frame layer's init fails.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Pops the running scene.
    void clickClose(eng::Ref* sender);
    // By the sender's tag 1 to 4, pushes Debug1001Scene to Debug1004Scene;
    // any other tag does nothing.
    void clickNext(eng::Ref* sender);

    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);
};

} // namespace velkaris
