#pragma once

#include "platform/engine/actions/ActionInstant.h"

namespace eng {

// Removes the node from its parent. With cleanup (the default) the node's
// actions and schedules are stopped too, but only once the current action
// step is over: instant actions after it in the same Sequence (a final
// callback) still run in that frame; anything later does not.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

    bool init(bool cleanup);

    RemoveSelf* clone() const override;
    void update(float t) override;

private:
    bool m_cleanup = true;
};

} // namespace eng
