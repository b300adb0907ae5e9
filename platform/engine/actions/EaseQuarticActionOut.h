#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// 1 - (1 - t)⁴.
class EaseQuarticActionOut : public ActionEase {
public:
    static EaseQuarticActionOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseQuarticActionOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
