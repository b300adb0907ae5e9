#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// t² on the first half, mirrored on the second.
class EaseQuadraticActionInOut : public ActionEase {
public:
    static EaseQuadraticActionInOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseQuadraticActionInOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
