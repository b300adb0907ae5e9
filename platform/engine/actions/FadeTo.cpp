/*
 * Blends a node's opacity from the value read at start to a fixed goal.
 */
#include "platform/engine/actions/FadeTo.h"

#include "platform/engine/nodes/Node.h"

#include <cmath>

namespace eng {

FadeTo* FadeTo::create(float duration, unsigned char opacity) { return createObject<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, unsigned char opacity)
{
    initWithDuration(duration);
    m_to = opacity;
    return true;
}

FadeTo* FadeTo::clone() const { return FadeTo::create(getDuration(), m_to); }

FadeTo* FadeTo::reverse() const { return nullptr; }

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (!m_target) {
        return;
    }
    // An ease may pass progress outside 0..1. Unclamped, t = 1.2 from 0 to 255 would give 306,
    // which wraps to 50 as an unsigned char.
    const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float value = m_from + (static_cast<float>(m_to) - m_from) * clamped;
    // Rounds instead of truncating: 127.5 becomes 128.
    m_target->setOpacity(static_cast<unsigned char>(std::lround(value)));
}

} // namespace eng
