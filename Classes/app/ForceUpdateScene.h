#pragma once

#include "common/ui/CommonFrameLayer.h"

namespace eng {
class Scene;
}

namespace velkaris {

// A screen for a required app update: an empty white page. Nothing opens it;
// force-update answers end in the loading layer's dialog instead.
class ForceUpdateScene : public corvane::CommonFrameLayer {
public:
    // A new scene holding one screen made by create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static ForceUpdateScene* create();

    ForceUpdateScene();
    ~ForceUpdateScene() override;

    void onEnter() override;
    void onExit() override;
    // The frame layer's init, then an opaque white layer over the screen.
    bool init() override;
};

} // namespace velkaris
