#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// 1 - (1 - t)².
class EaseQuadraticActionOut : public ActionEase {
public:
    static EaseQuadraticActionOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseQuadraticActionOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
