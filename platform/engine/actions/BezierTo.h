#pragma once

#include "platform/engine/actions/BezierBy.h"

namespace eng {

// Moves the node along a cubic curve to the end point; the points are
// positions in the parent.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);

    bool init(float duration, const BezierConfig& config);

    BezierTo* clone() const override;
    // Null: the way back depends on the start.
    BezierTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    BezierConfig m_toConfig;
};

} // namespace eng
