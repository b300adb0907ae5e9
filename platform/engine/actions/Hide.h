#pragma once

#include "platform/engine/actions/ActionInstant.h"

namespace eng {

// Makes the node invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();

    bool init();

    Hide* clone() const override;
    // A Show.
    ActionInstant* reverse() const override;
    void update(float t) override;
};

} // namespace eng
