/*
 * Tells taps from drags by one flag: a touch clears it on landing, the surrounding view sets it
 * through setMenuInMoving, and the end of the touch reads it to choose between activating and
 * cancelling.
 */
#include "common/ui/CommonBaseScrollMenu.h"

#include "platform/engine/input/Touch.h"
#include "platform/ui/Widget.h"

namespace corvane {

CommonBaseScrollMenu* CommonBaseScrollMenu::createWithArray(const std::vector<eng::MenuItem*>& items)
{
    auto* menu = new CommonBaseScrollMenu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

CommonBaseScrollMenu::~CommonBaseScrollMenu() = default;

bool CommonBaseScrollMenu::initWithArray(const std::vector<eng::MenuItem*>& items)
{
    return eng::Menu::initWithArray(items);
}

void CommonBaseScrollMenu::setMenuInMoving()
{
    m_moving = true;
}

bool CommonBaseScrollMenu::isMenuInMoving() const
{
    return m_moving;
}

bool CommonBaseScrollMenu::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    // Cleared before the clipping test, so even a refused touch leaves no drag behind from the one
    // before.
    m_moving = false;
    if (!isInsideClippingAncestors(touch->getLocation())) {
        return false;
    }
    return eng::Menu::onTouchBegan(touch, event);
}

void CommonBaseScrollMenu::onTouchEnded(eng::Touch* touch, eng::Event* event)
{
    if (m_moving) {
        eng::Menu::onTouchCancelled(touch, event);
    } else {
        eng::Menu::onTouchEnded(touch, event);
    }
}

bool CommonBaseScrollMenu::isInsideClippingAncestors(const eng::Vec2& worldPoint) const
{
    // Plain nodes are skipped up to the nearest widget, which decides alone: it must not cut the
    // point itself, and its own clipping parents must contain it.
    for (eng::Node* node = getParent(); node; node = node->getParent()) {
        if (const auto* widget = dynamic_cast<const ui::Widget*>(node)) {
            const bool cut = widget->isClippingForTouches() && !widget->hitTest(worldPoint);
            return !cut && widget->isClippingParentContainsPoint(worldPoint);
        }
    }
    // With no widget above the menu nothing clips it, so the touch is accepted.
    return true;
}

} // namespace corvane
