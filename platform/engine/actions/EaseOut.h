#pragma once

#include "platform/engine/actions/EaseRateAction.h"

namespace eng {

// Ends slow: t^(1/rate).
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);

    bool init(ActionInterval* action, float rate);

    EaseOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
