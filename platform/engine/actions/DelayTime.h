#pragma once

#include "platform/engine/actions/ActionInterval.h"

namespace eng {

// Waits; used between the steps of a Sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    bool init(float duration);

    DelayTime* clone() const override;
    // The same wait.
    DelayTime* reverse() const override;
    void update(float t) override;
};

} // namespace eng
