/*
 * Turns one touch at a time into the selection and activation of a MenuItem. initWithArray adds
 * the items and registers a listener whose callbacks forward to the virtual touch methods.
 * onTouchBegan looks up an item with getItemForTouch and starts tracking, onTouchMoved shifts the
 * selection, and onTouchEnded and onTouchCancelled finish through stopTracking. That helper resets
 * the selected item, the state and the retained touch together but does not notify the item, so
 * its callers send unselected() themselves.
 */
#include "platform/engine/nodes/Menu.h"

#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/nodes/MenuItem.h"
#include "platform/engine/input/Touch.h"

namespace eng {

Menu* Menu::create() { return createWithArray(std::vector<MenuItem*>()); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items)
{
    Menu* menu = new Menu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

Menu::~Menu()
{
    // A menu destroyed in the middle of a touch still holds the reference taken in onTouchBegan.
    if (m_trackedTouch) {
        m_trackedTouch->release();
    }
}

bool Menu::init() { return initWithArray(std::vector<MenuItem*>()); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items)
{
    if (!Layer::init()) {
        return false;
    }
    m_enabled = true;
    const Size window = Director::getInstance()->getWinSize();
    // With the anchor ignored, the position places the menu's lower left corner. In a 480 x 320
    // window that corner lands on (240, 160), so an item at (0, 0) appears in the middle of the
    // window.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(window);
    setPosition(window.width / 2.0f, window.height / 2.0f);
    int z = 0;
    for (MenuItem* item : items) {
        addChild(item, z);
        ++z;
    }
    m_selectedItem = nullptr;
    m_state = State::WAITING;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The lambdas hold a bare pointer to the menu. The listener is registered for this node, and
    // Node's destructor removes the listeners of its target.
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    m_touchListener = listener;
    return true;
}

void Menu::setEnabled(bool enabled) { m_enabled = enabled; }

bool Menu::isEnabled() const { return m_enabled; }

Menu::State Menu::getState() const { return m_state; }

MenuItem* Menu::getSelectedItem() const { return m_selectedItem; }

EventListenerTouchOneByOne* Menu::getTouchListener() const { return m_touchListener; }

bool Menu::onTouchBegan(Touch* touch, Event*)
{
    // A touch the dispatcher let go of without telling us (it was disabled
    // while the finger was down) must not leave the menu deaf for good.
    if (m_state == State::TRACKING_TOUCH && m_touchListener && !m_touchListener->hasClaimed(m_trackedTouch)) {
        if (m_selectedItem) {
            m_selectedItem->unselected();
        }
        stopTracking();
    }
    if (m_state != State::WAITING || !isVisibleInTree() || !m_enabled) {
        return false;
    }
    m_selectedItem = getItemForTouch(touch);
    if (!m_selectedItem) {
        return false;
    }
    m_state = State::TRACKING_TOUCH;
    touch->retain();
    m_trackedTouch = touch;
    m_selectedItem->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*)
{
    MenuItem* current = getItemForTouch(touch);
    if (current == m_selectedItem) {
        return;
    }
    if (m_selectedItem) {
        m_selectedItem->unselected();
    }
    // This becomes null when the finger slides off the items. Tracking goes on, so sliding back
    // onto an item selects it again.
    m_selectedItem = current;
    if (m_selectedItem) {
        m_selectedItem->selected();
    }
}

void Menu::onTouchEnded(Touch*, Event*)
{
    // The item's callback may remove the menu.
    retain();
    MenuItem* item = m_selectedItem;
    // Tracking ends before the item is activated, so a callback that looks at the menu finds it
    // waiting with nothing selected. The local pointer keeps the item for the steps below.
    stopTracking();
    if (item) {
        item->retain();
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void Menu::onTouchCancelled(Touch*, Event*)
{
    if (m_selectedItem) {
        m_selectedItem->unselected();
    }
    stopTracking();
}

std::string Menu::describe() const
{
    return std::string("enabled=") + (m_enabled ? "1" : "0") +
           " state=" + (m_state == State::WAITING ? "waiting" : "tracking");
}

MenuItem* Menu::getItemForTouch(Touch* touch) const
{
    const std::vector<Node*>& children = getChildren();
    // Children are kept in ascending z order, so walking backwards meets the topmost item first.
    // The test is done in the item's own space, which accounts for its anchor, scale and rotation:
    // a 100 x 40 item centred on (240, 160) turns a touch at (200, 150) into (10, 10), a hit.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        const Vec2 local = item->convertToNodeSpace(touch->getLocation());
        const Size& size = item->getContentSize();
        if (Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::stopTracking()
{
    m_selectedItem = nullptr;
    m_state = State::WAITING;
    if (m_trackedTouch) {
        m_trackedTouch->release();
        m_trackedTouch = nullptr;
    }
}

} // namespace eng
