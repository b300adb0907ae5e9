#pragma once

#include "platform/engine/actions/ScaleTo.h"

namespace eng {

// Multiplies the node's scale at the start by the given factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);

    bool init(float duration, float scaleX, float scaleY);

    ScaleBy* clone() const override;
    // The inverse factors (null when a factor is 0).
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    float m_byX = 1.0f;
    float m_byY = 1.0f;
};

} // namespace eng
