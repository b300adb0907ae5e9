#pragma once

#include "platform/engine/actions/JumpBy.h"

namespace eng {

// Jumps the node to a position in `jumps` hops; it lands exactly there.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);

    bool init(float duration, const Vec2& position, float height, int jumps);

    JumpTo* clone() const override;
    // Null: the way back depends on where the node started.
    JumpTo* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    Vec2 m_end;
};

} // namespace eng
