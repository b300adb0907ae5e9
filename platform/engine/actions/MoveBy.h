#pragma once

#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Vec2.h"

namespace eng {

// Moves the node by a fixed offset from where it stands when it starts.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    bool init(float duration, const Vec2& delta);

    MoveBy* clone() const override;
    // The opposite offset.
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_delta;
    Vec2 m_start;
};

} // namespace eng
