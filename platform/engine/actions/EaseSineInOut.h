#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// Half cosine wave, slow at both ends.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseSineInOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
