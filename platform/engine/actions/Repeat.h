#pragma once

#include "platform/engine/actions/ActionInterval.h"

namespace eng {

// Runs an action `times` times in a row; its duration is times × the action's.
// Each round ends with update(1) and stop() and the next starts afresh, also
// when one frame covers several rounds.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    Repeat();
    ~Repeat() override;
    // Retains the action; false for null.
    bool init(FiniteTimeAction* action, unsigned int times);

    Repeat* clone() const override;
    // The reversed action as many times; null when it has no reverse.
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const;
    unsigned int getTimes() const;

private:
    FiniteTimeAction* m_inner = nullptr;
    unsigned int m_times = 0;
    unsigned int m_completed = 0;
    bool m_innerRunning = false;
};

} // namespace eng
