#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// Quintic in for the first half, out for the second.
class EaseQuinticActionInOut : public ActionEase {
public:
    static EaseQuinticActionInOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseQuinticActionInOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
