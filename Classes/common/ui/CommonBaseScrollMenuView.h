#pragma once

#include "platform/engine/base/Vec2.h"
#include "platform/ui/ScrollView.h"

namespace eng {
class Event;
class Touch;
} // namespace eng

namespace corvane {

class CommonBaseScrollMenu;

// A scroll view holding one CommonBaseScrollMenu (child "menu" of its inner
// container). A finger that travels more than 5 units from where it went
// down marks the menu as moving, so the item under it is not fired.
class CommonBaseScrollMenuView : public ui::ScrollView {
public:
    // Autoreleased; null when the menu is null or the view cannot be set up.
    static CommonBaseScrollMenuView* create(CommonBaseScrollMenu* menu);

    ~CommonBaseScrollMenuView() override;
    using ui::ScrollView::init;
    // The inner container takes the menu's content size; the menu goes in at
    // local order 1 under the name "menu". The menu lets its touches on to
    // the view, which would otherwise never see a drag that starts on an item.
    bool init(CommonBaseScrollMenu* menu);

protected:
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;

private:
    eng::Vec2 m_touchStart;
};

} // namespace corvane
