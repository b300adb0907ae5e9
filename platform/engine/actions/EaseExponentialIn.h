#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// 2^(10 (t - 1)): almost still, then fast.
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseExponentialIn* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
