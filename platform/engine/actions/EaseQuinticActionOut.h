#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// (t - 1)^5 + 1: fast start.
class EaseQuinticActionOut : public ActionEase {
public:
    static EaseQuinticActionOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseQuinticActionOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
