#pragma once

#include "platform/engine/actions/ActionInstant.h"

namespace eng {

// Mirrors a sprite along its Y axis at once (setFlippedY); other nodes
// are left as they are.
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);

    bool init(bool flipped);

    FlipY* clone() const override;
    // The opposite flip.
    FlipY* reverse() const override;
    void update(float t) override;

private:
    bool m_flipped = false;
};

} // namespace eng
