#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// t².
class EaseQuadraticActionIn : public ActionEase {
public:
    static EaseQuadraticActionIn* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseQuadraticActionIn* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
