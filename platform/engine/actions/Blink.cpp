/*
 * Derives visibility from progress alone, and puts back the recorded visibility at the end or on
 * an early stop.
 */
#include "platform/engine/actions/Blink.h"

#include "platform/engine/nodes/Node.h"

#include <cmath>

namespace eng {

Blink* Blink::create(float duration, int times) { return createObject<Blink>(duration, times); }

bool Blink::init(float duration, int times)
{
    initWithDuration(duration);
    // A negative count becomes 0, with which update() leaves the node alone.
    m_times = times > 0 ? times : 0;
    return true;
}

Blink* Blink::clone() const { return Blink::create(getDuration(), m_times); }

Blink* Blink::reverse() const { return Blink::create(getDuration(), m_times); }

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::stop()
{
    if (m_target) {
        m_target->setVisible(m_originalVisible);
    }
    ActionInterval::stop();
}

void Blink::update(float t)
{
    if (!m_target || m_times == 0) {
        return;
    }
    if (t >= 1.0f) {
        m_target->setVisible(m_originalVisible);
        return;
    }
    // Each blink is hidden for its first half and shown for its second.
    const float slice = 1.0f / m_times;
    // With two blinks a slice is 0.5: t = 0.6 gives 0.1, hidden, and t = 0.8 gives 0.3, shown.
    // Negative progress counts as 0, so it is hidden.
    const float within = std::fmod(t < 0.0f ? 0.0f : t, slice);
    m_target->setVisible(within > slice / 2.0f);
}

} // namespace eng
