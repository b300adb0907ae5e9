#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// 1 - (1 - t)³.
class EaseCubicActionOut : public ActionEase {
public:
    static EaseCubicActionOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseCubicActionOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
