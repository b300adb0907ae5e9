#pragma once

#include "platform/engine/actions/ActionInstant.h"

namespace eng {

// Makes the node visible.
class Show : public ActionInstant {
public:
    static Show* create();

    bool init();

    Show* clone() const override;
    // A Hide.
    ActionInstant* reverse() const override;
    void update(float t) override;
};

} // namespace eng
