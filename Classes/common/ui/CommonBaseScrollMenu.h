#pragma once

#include "platform/engine/nodes/Menu.h"

#include <vector>

namespace eng {
class Event;
class MenuItem;
class Touch;
} // namespace eng

namespace corvane {

// A menu for a scrolling view: while the view reports the finger dragging,
// lifting it over an item cancels the item instead of firing it.
class CommonBaseScrollMenu : public eng::Menu {
public:
    // A menu of the items, autoreleased; null when it cannot be set up.
    static CommonBaseScrollMenu* createWithArray(const std::vector<eng::MenuItem*>& items);

    ~CommonBaseScrollMenu() override;
    // The engine menu's own set-up; its listener calls the overrides below.
    bool initWithArray(const std::vector<eng::MenuItem*>& items) override;

    // The view saw the finger travel: the touch is a drag, not a tap.
    void setMenuInMoving();
    bool isMenuInMoving() const;

    // Starts a touch as not moving, then the menu's own handling. A touch
    // outside the scroll view that holds the menu claims nothing, so items
    // scrolled out of sight cannot be pressed.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // A drag cancels the pressed item; otherwise it is activated.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

private:
    bool isInsideClippingAncestors(const eng::Vec2& worldPoint) const;

    bool m_moving = false;
};

} // namespace corvane
