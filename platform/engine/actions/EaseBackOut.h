#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// Overshoots the end a little and comes back (overshoot 1.70158).
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseBackOut* clone() const override;
    // The inner action reversed, under EaseBackIn.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
