#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// Pulls back a little first, then goes (overshoot 1.70158).
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseBackIn* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
