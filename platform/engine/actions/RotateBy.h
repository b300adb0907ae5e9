#pragma once

#include "platform/engine/actions/ActionInterval.h"

namespace eng {

// Turns the node by an angle in degrees (clockwise) from its start.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);

    bool init(float duration, float deltaAngle);

    RotateBy* clone() const override;
    // The opposite angle.
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_delta = 0.0f;
    float m_start = 0.0f;
};

} // namespace eng
