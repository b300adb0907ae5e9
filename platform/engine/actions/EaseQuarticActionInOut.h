#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// t⁴ on the first half, mirrored on the second.
class EaseQuarticActionInOut : public ActionEase {
public:
    static EaseQuarticActionInOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseQuarticActionInOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
