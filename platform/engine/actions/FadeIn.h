#pragma once

#include "platform/engine/actions/FadeTo.h"

namespace eng {

// Fades the node to full opacity (255).
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    bool init(float duration);

    FadeIn* clone() const override;
    // A FadeOut of the same duration.
    FadeTo* reverse() const override;
};

} // namespace eng
