#pragma once

#include "common/ui/CommonXTLayer.h"

namespace eng {
class Ref;
} // namespace eng

namespace velkaris {

// The empty developer page that Debug1002Scene, Debug1003Scene and
// Debug1004Scene show: black, with a close button that pops it. Touches go
// to the gesture layer, whose hooks do nothing here.
class DebugEmptyLayer : public corvane::CommonXTLayer {
public:
    DebugEmptyLayer();
    ~DebugEmptyLayer() override;

    // The black page and the close button "閉じる" at (50 %, 10 %); touch on,
    // one by one. False only when the gesture layer's init fails.
    bool init() override;

    // Pops the running scene.
    void clickClose(eng::Ref* sender);
};

} // namespace velkaris
