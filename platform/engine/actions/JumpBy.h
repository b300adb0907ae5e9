#pragma once

#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Vec2.h"

namespace eng {

// Moves the node by an offset in `jumps` parabolic hops of the given height.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);

    bool init(float duration, const Vec2& delta, float height, int jumps);

    JumpBy* clone() const override;
    // The opposite offset with the same hops.
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_delta;
    Vec2 m_start;
    float m_height = 0.0f;
    int m_jumps = 1;
};

} // namespace eng
