/*
 * Sets a sprite's horizontal flip to a stored state. It does not toggle: running it twice leaves
 * the same result.
 */
#include "platform/engine/actions/FlipX.h"

#include "platform/engine/nodes/Sprite.h"

namespace eng {

FlipX* FlipX::create(bool flipped) { return createObject<FlipX>(flipped); }

bool FlipX::init(bool flipped)
{
    m_flipped = flipped;
    return true;
}

FlipX* FlipX::clone() const { return FlipX::create(m_flipped); }

// Inverts the stored flag, not the flip the sprite had before.
FlipX* FlipX::reverse() const { return FlipX::create(!m_flipped); }

void FlipX::update(float)
{
    if (Sprite* sprite = dynamic_cast<Sprite*>(m_target)) {
        sprite->setFlippedX(m_flipped);
    }
}

} // namespace eng
