#pragma once

#include "platform/engine/actions/FadeTo.h"

namespace eng {

// Fades the node to transparent (0).
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

    bool init(float duration);

    FadeOut* clone() const override;
    // A FadeIn of the same duration.
    FadeTo* reverse() const override;
};

} // namespace eng
