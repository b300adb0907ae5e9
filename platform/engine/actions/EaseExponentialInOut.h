#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// Exponential in for the first half, out for the second.
class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseExponentialInOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
