#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// t³ on the first half, mirrored on the second.
class EaseCubicActionInOut : public ActionEase {
public:
    static EaseCubicActionInOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseCubicActionInOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
