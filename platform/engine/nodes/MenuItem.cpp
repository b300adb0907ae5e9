/*
 * Holds the enabled and selected flags and the callback that a menu drives through selected(),
 * unselected() and activate(). The flags are independent: disabling an item does not clear its
 * selection, but activate() then does nothing.
 */
#include "platform/engine/nodes/MenuItem.h"

namespace eng {

MenuItem* MenuItem::create() { return createObject<MenuItem>(); }

MenuItem* MenuItem::create(const Callback& callback)
{
    MenuItem* item = new MenuItem();
    // The item enters the autorelease pool only after a successful init, so a failed one can be
    // deleted directly.
    if (item->initWithCallback(callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItem::init() { return initWithCallback(Callback()); }

bool MenuItem::initWithCallback(const Callback& callback)
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_callback = callback;
    m_enabled = true;
    m_selected = false;
    return true;
}

Rect MenuItem::rect() const
{
    const Size& size = getContentSize();
    const Vec2& anchor = getAnchorPoint();
    // For example, a 100 x 40 item at (240, 160) with anchor (0.5, 0.5) gives the box (190, 140,
    // 100, 40).
    return Rect(getPositionX() - size.width * anchor.x, getPositionY() - size.height * anchor.y, size.width,
                size.height);
}

void MenuItem::selected() { m_selected = true; }

void MenuItem::unselected() { m_selected = false; }

void MenuItem::activate()
{
    if (!m_enabled || !m_callback) {
        return;
    }
    // The callback may take the item out of its menu.
    retain();
    // The copy keeps the function object alive while it runs, even if it calls setCallback on this
    // item.
    const Callback callback = m_callback;
    callback(this);
    release();
}

bool MenuItem::isSelected() const { return m_selected; }

void MenuItem::setEnabled(bool enabled) { m_enabled = enabled; }

bool MenuItem::isEnabled() const { return m_enabled; }

void MenuItem::setCallback(const Callback& callback) { m_callback = callback; }

std::string MenuItem::describe() const
{
    return std::string("enabled=") + (m_enabled ? "1" : "0") + " selected=" + (m_selected ? "1" : "0");
}

} // namespace eng
