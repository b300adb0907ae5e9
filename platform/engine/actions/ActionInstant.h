#pragma once

#include "platform/engine/actions/FiniteTimeAction.h"

namespace eng {

// An action that happens at one instant: its first step is update(1).
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override;

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

private:
    bool m_done = false;
};

} // namespace eng
