#pragma once

#include "platform/engine/nodes/Node.h"

#include <functional>

namespace eng {

// A tappable entry of a Menu: a node whose box (content size around its
// anchor) takes the touch. The menu selects it while a finger is on it and
// activates it when the finger lifts there.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    // An empty item (no size, no callback), autoreleased.
    static MenuItem* create();
    // An item that calls back with itself when activated.
    static MenuItem* create(const Callback& callback);

    bool init() override;
    bool initWithCallback(const Callback& callback);

    // The box in the parent's space: the content size placed around the
    // position by the anchor point (scale and rotation ignored).
    Rect rect() const;

    // A finger went down on the item, or moved back onto it.
    virtual void selected();
    // The finger left the item, lifted, or the touch was cancelled.
    virtual void unselected();
    // Calls the callback when the item is enabled.
    virtual void activate();
    bool isSelected() const;

    // A disabled item is passed over by the menu's touches.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const;

    // Replaces the callback (null: none).
    void setCallback(const Callback& callback);

    std::string describe() const override;

private:
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

} // namespace eng
