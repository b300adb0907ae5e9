#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// Quarter circles joined at the middle: slow, fast, slow.
class EaseCircleActionInOut : public ActionEase {
public:
    static EaseCircleActionInOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseCircleActionInOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
