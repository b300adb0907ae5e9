#pragma once

#include "platform/engine/actions/ActionInstant.h"

namespace eng {

// Mirrors a sprite along its X axis at once (setFlippedX); other nodes
// are left as they are.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);

    bool init(bool flipped);

    FlipX* clone() const override;
    // The opposite flip.
    FlipX* reverse() const override;
    void update(float t) override;

private:
    bool m_flipped = false;
};

} // namespace eng
