#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// t^5: slow start.
class EaseQuinticActionIn : public ActionEase {
public:
    static EaseQuinticActionIn* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseQuinticActionIn* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
