#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// t³.
class EaseCubicActionIn : public ActionEase {
public:
    static EaseCubicActionIn* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseCubicActionIn* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
