#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// Pulls back at the start and overshoots at the end (overshoot 1.70158 x 1.525).
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseBackInOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
