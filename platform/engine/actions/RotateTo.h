#pragma once

#include "platform/engine/actions/ActionInterval.h"

namespace eng {

// Turns the node to an angle in degrees, the short way round; update(1)
// leaves exactly the given angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);

    bool init(float duration, float angle);

    RotateTo* clone() const override;
    // Null: the way back depends on the starting angle.
    RotateTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_end = 0.0f;
    float m_start = 0.0f;
    float m_delta = 0.0f;
};

} // namespace eng
