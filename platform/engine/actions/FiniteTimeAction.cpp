/*
 * Stores an action's length and supplies a null reverse by default.
 */
#include "platform/engine/actions/FiniteTimeAction.h"

namespace eng {

FiniteTimeAction* FiniteTimeAction::reverse() const { return nullptr; }

float FiniteTimeAction::getDuration() const { return m_duration; }

// NaN fails the comparison too, so it becomes 0.
void FiniteTimeAction::setDuration(float duration) { m_duration = duration > 0.0f ? duration : 0.0f; }

} // namespace eng
