#pragma once

#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/base/Vec2.h"

namespace eng {

// Puts the node at a position at once.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);

    bool init(const Vec2& position);

    Place* clone() const override;
    void update(float t) override;

private:
    Vec2 m_position;
};

} // namespace eng
