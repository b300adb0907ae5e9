/*
 * Holds the state that the listener kinds share. Of these fields only the enabled flag has a
 * public setter; registration, pause and priority belong to EventDispatcher, a friend, and are
 * merely read here.
 */
#include "platform/engine/input/EventListener.h"

namespace eng {

EventListener::EventListener(Type type) : m_type(type) {}

EventListener::Type EventListener::getType() const { return m_type; }

void EventListener::setEnabled(bool enabled) { m_enabled = enabled; }

bool EventListener::isEnabled() const { return m_enabled; }

bool EventListener::isRegistered() const { return m_registered; }

Node* EventListener::getAssociatedNode() const { return m_node; }

bool EventListener::hasFixedPriority() const { return m_fixed; }

int EventListener::getFixedPriority() const { return m_fixedPriority; }

bool EventListener::isPaused() const { return m_paused; }

} // namespace eng
