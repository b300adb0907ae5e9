#pragma once

#include "platform/engine/actions/FiniteTimeAction.h"

namespace eng {

// An action spread over its duration. Time counts from the first frame after
// it starts: with frames of dt, a 0.5 s action reaches update(1) in the frame
// where 0.5 s have passed, and a frame longer than what is left ends it with
// update(1) exactly.
class ActionInterval : public FiniteTimeAction {
public:
    // Frame times are floats; two instants closer than this are the same.
    static constexpr double kTimeEpsilon = 1e-5;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;

    bool initWithDuration(float duration);

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    // Seconds stepped since the start (may pass the duration in the last step).
    double getElapsed() const;

private:
    double m_elapsed = 0.0;
    bool m_done = false;
};

} // namespace eng
