#pragma once

#include "platform/engine/actions/ActionInterval.h"

namespace eng {

// Scales the node to the given factors.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    bool init(float duration, float scaleX, float scaleY);

    ScaleTo* clone() const override;
    // Null: the way back depends on the starting scale.
    ScaleTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_startX = 1.0f;
    float m_startY = 1.0f;
    float m_endX = 1.0f;
    float m_endY = 1.0f;
};

} // namespace eng
