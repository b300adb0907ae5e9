#pragma once

#include "platform/engine/actions/ActionInstant.h"

namespace eng {

// Removes the node from its parent; with cleanup (the default) that also
// stops the node's actions, so nothing after it in a Sequence runs.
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
