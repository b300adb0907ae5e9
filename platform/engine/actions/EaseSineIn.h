#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// Quarter sine wave, slow start.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseSineIn* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace eng
