/*
 * Adds a growing share of the deltas to the colour read at the start, channel by channel. Since
 * each frame begins from m_from, a channel that hits a limit on the way does not distort later
 * frames.
 */
#include "platform/engine/actions/TintBy.h"

#include "platform/engine/nodes/Node.h"

#include <cmath>

namespace eng {

namespace {

unsigned char shift(unsigned char from, short delta, float t)
{
    // The sum can leave the byte range, so it is rounded and limited before the cast: 250 + 20 *
    // 0.5 = 260 becomes 255.
    const long value = std::lround(from + delta * t);
    return static_cast<unsigned char>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

} // namespace

TintBy* TintBy::create(float duration, short deltaRed, short deltaGreen, short deltaBlue)
{
    return createObject<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, short deltaRed, short deltaGreen, short deltaBlue)
{
    initWithDuration(duration);
    m_deltaRed = deltaRed;
    m_deltaGreen = deltaGreen;
    m_deltaBlue = deltaBlue;
    return true;
}

TintBy* TintBy::clone() const { return TintBy::create(getDuration(), m_deltaRed, m_deltaGreen, m_deltaBlue); }

TintBy* TintBy::reverse() const
{
    // Negating a short yields an int, hence the casts.
    return TintBy::create(getDuration(), static_cast<short>(-m_deltaRed), static_cast<short>(-m_deltaGreen),
                          static_cast<short>(-m_deltaBlue));
}

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintBy::update(float t)
{
    if (!m_target) {
        return;
    }
    // A fraction outside 0..1 would otherwise move the colour past the given amounts.
    const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    m_target->setColor(Color3B(shift(m_from.r, m_deltaRed, clamped), shift(m_from.g, m_deltaGreen, clamped),
                               shift(m_from.b, m_deltaBlue, clamped)));
}

} // namespace eng
