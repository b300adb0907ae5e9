#pragma once

#include "platform/engine/actions/EaseRateAction.h"

namespace eng {

// Slow at both ends: each half is a power curve of the rate.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

    bool init(ActionInterval* action, float rate);

    EaseInOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
