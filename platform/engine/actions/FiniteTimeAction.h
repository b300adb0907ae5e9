#pragma once

#include "platform/engine/actions/Action.h"

namespace eng {

// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override;

    // Seconds from start to end (0 for instant actions).
    float getDuration() const;
    // Negative durations count as 0.
    void setDuration(float duration);

private:
    float m_duration = 0.0f;
};

} // namespace eng
