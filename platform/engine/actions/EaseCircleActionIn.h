#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// A quarter circle, slow start: 1 - sqrt(1 - t^2).
class EaseCircleActionIn : public ActionEase {
public:
    static EaseCircleActionIn* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseCircleActionIn* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
