#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// A quarter circle, fast start: sqrt(1 - (t - 1)^2).
class EaseCircleActionOut : public ActionEase {
public:
    static EaseCircleActionOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseCircleActionOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
