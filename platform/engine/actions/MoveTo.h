#pragma once

#include "platform/engine/actions/MoveBy.h"

namespace eng {

// Moves the node to a position; update(1) puts it exactly there.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);

    bool init(float duration, const Vec2& position);

    MoveTo* clone() const override;
    // Null: the way back depends on where the node started.
    MoveTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 m_end;
};

} // namespace eng
