#pragma once

#include "platform/engine/base/Vec2.h"

namespace eng {

// A cubic curve's two control points and its end point (BezierBy: relative to
// where the node starts; BezierTo: positions in the parent).
struct BezierConfig {
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
    Vec2 endPosition;
};

} // namespace eng
