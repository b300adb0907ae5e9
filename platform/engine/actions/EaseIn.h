#pragma once

#include "platform/engine/actions/EaseRateAction.h"

namespace eng {

// Starts slow: t^rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);

    bool init(ActionInterval* action, float rate);

    EaseIn* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
