#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// t⁴.
class EaseQuarticActionIn : public ActionEase {
public:
    static EaseQuarticActionIn* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseQuarticActionIn* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
