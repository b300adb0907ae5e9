#pragma once

#include "platform/engine/nodes/Layer.h"
#include "platform/engine/nodes/MenuItem.h"

#include <vector>

namespace eng {

class Event;
class EventListenerTouchOneByOne;
class Touch;

// A layer of MenuItems that takes its own touches: a touch that begins on an
// enabled, visible item selects it, a move selects whichever item lies under
// the finger, and lifting the finger activates the selected item. One touch
// at a time. Its listener (scene-graph order for the menu, swallowing) calls
// the virtual touch operations below, so subclasses change the handling by
// overriding them.
class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    // An empty menu, autoreleased.
    static Menu* create();
    // A menu of the items (added in order at local orders 0, 1, 2, ...).
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    // create(a, b, nullptr): the items up to the first null.
    template <typename... Rest>
    static Menu* create(MenuItem* first, Rest... rest)
    {
        const std::vector<MenuItem*> given{first, rest...};
        std::vector<MenuItem*> items;
        for (MenuItem* item : given) {
            if (!item) {
                break;
            }
            items.push_back(item);
        }
        return createWithArray(items);
    }

    ~Menu() override;
    bool init() override;
    // Covers the window: anchor (0.5, 0.5) ignored for positioning, content
    // the window size, placed at the window's centre (so the menu's own origin
    // is there); enabled, waiting, no item selected, cascading colour and
    // opacity; registers the touch listener. False when the layer fails.
    virtual bool initWithArray(const std::vector<MenuItem*>& items);

    // A disabled menu claims no touch.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const;
    State getState() const;
    // The item under the finger of the touch being tracked (null when none).
    MenuItem* getSelectedItem() const;
    // The menu's one listener (null before initWithArray).
    EventListenerTouchOneByOne* getTouchListener() const;

    // Claims the touch when it begins on an item while the menu waits, is
    // enabled and shown with every ancestor.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    // Unselects and activates the selected item.
    virtual void onTouchEnded(Touch* touch, Event* event);
    // Unselects the selected item without activating it.
    virtual void onTouchCancelled(Touch* touch, Event* event);

    std::string describe() const override;

protected:
    // The topmost enabled, visible item whose rect holds the touch.
    MenuItem* getItemForTouch(Touch* touch) const;

private:
    void stopTracking();

    bool m_enabled = false;
    State m_state = State::WAITING;
    MenuItem* m_selectedItem = nullptr;
    Touch* m_trackedTouch = nullptr; // retained while tracking
    EventListenerTouchOneByOne* m_touchListener = nullptr;
};

} // namespace eng
