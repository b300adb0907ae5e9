#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// Bounces off the start, the mirror of EaseBounceOut.
class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseBounceIn* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
