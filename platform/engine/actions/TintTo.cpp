/*
 * Blends each channel from the colour read at the start to the stored goal. update limits the
 * fraction before mix uses it, and mix relies on that.
 */
#include "platform/engine/actions/TintTo.h"

#include "platform/engine/nodes/Node.h"

#include <cmath>

namespace eng {

namespace {

unsigned char mix(unsigned char from, unsigned char to, float t)
{
    // From 200 to 100, t = 0.25 gives 175. With t in 0..1 the result lies between the two bytes,
    // so it fits without limiting.
    return static_cast<unsigned char>(std::lround(from + (static_cast<float>(to) - from) * t));
}

} // namespace

TintTo* TintTo::create(float duration, unsigned char red, unsigned char green, unsigned char blue)
{
    return createObject<TintTo>(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) { return createObject<TintTo>(duration, color); }

bool TintTo::init(float duration, const Color3B& color)
{
    initWithDuration(duration);
    m_to = color;
    return true;
}

TintTo* TintTo::clone() const { return TintTo::create(getDuration(), m_to); }

TintTo* TintTo::reverse() const { return nullptr; }

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t)
{
    if (!m_target) {
        return;
    }
    // Outside 0..1 the blend could leave the byte range.
    const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    m_target->setColor(
        Color3B(mix(m_from.r, m_to.r, clamped), mix(m_from.g, m_to.g, clamped), mix(m_from.b, m_to.b, clamped)));
}

} // namespace eng
