#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// 1 - 2^(-10 t): fast, then settles.
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseExponentialOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
