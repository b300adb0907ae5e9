#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// Bounces off the start in the first half and onto the end in the second.
class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseBounceInOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
