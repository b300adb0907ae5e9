#pragma once

#include "platform/engine/base/Ref.h"

namespace eng {

class Node;

// Base of the callbacks that the event dispatcher calls. A listener is
// registered with one dispatcher at a time, either for a node (scene-graph
// priority: the node drawn in front comes first, and only while the node is
// on the running scene and shown) or at a fixed priority.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, CUSTOM };

    Type getType() const;

    // A disabled listener is skipped (it keeps its registration).
    void setEnabled(bool enabled);
    bool isEnabled() const;

    // An autoreleased copy with the same callbacks, not registered.
    virtual EventListener* clone() const = 0;

    // --- registration state, kept by the EventDispatcher ----------------------
    bool isRegistered() const;
    // The node it was registered for; null for a plain fixed-priority one.
    Node* getAssociatedNode() const;
    // True once it has a fixed priority (registered so, or moved by
    // EventDispatcher::setPriority).
    bool hasFixedPriority() const;
    int getFixedPriority() const;
    // Paused with its node (Node::pause, onExit) until resumed.
    bool isPaused() const;

protected:
    explicit EventListener(Type type);

private:
    friend class EventDispatcher;

    Type m_type;
    bool m_enabled = true;
    bool m_registered = false;
    bool m_paused = false;
    bool m_fixed = false;
    int m_fixedPriority = 0;
    unsigned long m_order = 0; // registration order, breaks ties
    Node* m_node = nullptr;
};

} // namespace eng
