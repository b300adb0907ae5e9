#pragma once

#include "platform/engine/actions/ActionInstant.h"

namespace eng {

// Shows a hidden node and hides a shown one.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();

    bool init();

    ToggleVisibility* clone() const override;
    // Another toggle.
    ToggleVisibility* reverse() const override;
    void update(float t) override;
};

} // namespace eng
