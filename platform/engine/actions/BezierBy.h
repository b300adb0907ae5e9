#pragma once

#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/actions/BezierConfig.h"

namespace eng {

// Moves the node along a cubic curve from where it stands, the points taken
// relative to that start.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);

    bool init(float duration, const BezierConfig& config);

    BezierBy* clone() const override;
    // The same curve run backwards from its end.
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    // The point of the cubic curve a, b, c, d at t.
    static float bezierAt(float a, float b, float c, float d, float t);

protected:
    BezierConfig m_config; // relative to m_start while running
    Vec2 m_start;
};

} // namespace eng
