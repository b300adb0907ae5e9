#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// Quarter sine wave, slow end.
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseSineOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
