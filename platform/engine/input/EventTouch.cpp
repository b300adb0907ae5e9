/*
 * Pairs a phase with a list of touches; both can be replaced, so one event can serve several
 * phases.
 */
#include "platform/engine/input/EventTouch.h"

namespace eng {

EventTouch::EventTouch(EventCode code) : Event(Type::TOUCH), m_code(code) {}

EventTouch::EventCode EventTouch::getEventCode() const { return m_code; }

void EventTouch::setEventCode(EventCode code) { m_code = code; }

const std::vector<Touch*>& EventTouch::getTouches() const { return m_touches; }

// Copies the list itself, so a caller may pass a temporary one.
void EventTouch::setTouches(const std::vector<Touch*>& touches) { m_touches = touches; }

} // namespace eng
