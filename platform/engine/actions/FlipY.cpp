/*
 * Sets a sprite's vertical flip to a stored state, whatever it was before, so repeated runs change
 * nothing more.
 */
#include "platform/engine/actions/FlipY.h"

#include "platform/engine/nodes/Sprite.h"

namespace eng {

FlipY* FlipY::create(bool flipped) { return createObject<FlipY>(flipped); }

bool FlipY::init(bool flipped)
{
    m_flipped = flipped;
    return true;
}

FlipY* FlipY::clone() const { return FlipY::create(m_flipped); }

FlipY* FlipY::reverse() const { return FlipY::create(!m_flipped); }

// The progress value is ignored; the flip has no in-between.
void FlipY::update(float)
{
    if (Sprite* sprite = dynamic_cast<Sprite*>(m_target)) {
        sprite->setFlippedY(m_flipped);
    }
}

} // namespace eng
