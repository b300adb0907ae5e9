#pragma once

#include "common/ui/CommonXTLayer.h"

#include <string>

namespace eng {
class Event;
class Ref;
class Scene;
class Touch;
} // namespace eng

namespace velkaris {

// The tile-map scene's drag scroll on a picture, with a button on the
// picture that moves in a loop and leads back to the developer test page.
class DebugQuestMap1Scene : public corvane::CommonXTLayer {
public:
    static constexpr int kBackgroundTag = 100;
    static constexpr int kMenuTag = 300;
    static constexpr int kButtonTag = 200;

    // A new scene holding create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static DebugQuestMap1Scene* create();

    DebugQuestMap1Scene();
    ~DebugQuestMap1Scene() override;

    // False only when the gesture layer's init fails.
    bool init() override;
    // Starts the button's loop.
    void onEnter() override;
    void onExit() override;
    // True; the base reads it and does nothing with it.
    bool isInitKanvostudioActionRelease() override;
    // "bgm/battle_user1".
    std::string getPlayDefaultBgm() override;

    // Replaces the running scene with the developer test page.
    void clickNext0(eng::Ref* sender);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // The drag scroll.
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
};

} // namespace velkaris
