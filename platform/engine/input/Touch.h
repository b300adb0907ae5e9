#pragma once

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Vec2.h"

namespace eng {

// One finger on the screen, from down to up. Locations are in design
// coordinates (y up, origin bottom-left), as InputDriver reports them.
class Touch : public Ref {
public:
    Touch();

    // The platform's id of the finger.
    int getID() const;
    Vec2 getLocation() const;
    // Where it was before the last move (the start point before any move).
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    // getLocation() - getPreviousLocation().
    Vec2 getDelta() const;

    // Records a new location; the first call also sets the start point.
    void setTouchInfo(int id, float x, float y);

private:
    int m_id = 0;
    bool m_started = false;
    Vec2 m_location;
    Vec2 m_previous;
    Vec2 m_start;
};

} // namespace eng
