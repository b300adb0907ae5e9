/*
 * Carries one event's type, stop flag and current listener node; nothing here clears the flag once
 * stopPropagation() has set it.
 */
#include "platform/engine/input/Event.h"

namespace eng {

Event::Event(Type type) : m_type(type) {}

Event::Type Event::getType() const { return m_type; }

void Event::stopPropagation() { m_stopped = true; }

bool Event::isStopped() const { return m_stopped; }

Node* Event::getCurrentTarget() const { return m_currentTarget; }

void Event::setCurrentTarget(Node* target) { m_currentTarget = target; }

} // namespace eng
