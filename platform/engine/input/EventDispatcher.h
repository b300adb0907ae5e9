#pragma once

#include "platform/engine/input/EventListener.h"
#include "platform/engine/base/Ref.h"

#include <vector>

namespace eng {

class Event;
class EventKeyboard;
class EventTouch;
class Node;
class Touch;

// The Director's one event dispatcher. Order in which listeners are asked:
//   1. fixed priorities below 0, lowest first;
//   2. scene-graph listeners, the node drawn last (in front) first;
//   3. fixed priorities 0 and above, lowest first.
// Ties go by registration order. A scene-graph listener is asked only while
// its node runs in the running scene with it and every ancestor visible. A
// listener moved to a fixed priority with setPriority keeps its node: it is
// asked while that node runs in the running scene (shown or not, so a hidden
// modal layer can still answer "not mine"), and the scene-graph listeners
// inside that node's subtree (its own buttons) are asked just before it, in
// front-first order, so a modal layer blocks what lies outside it only.
// Registration, removal and re-prioritising are safe at any time, during a
// dispatch too: a removed listener is not called again, one added during a
// dispatch waits for the next event.
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // Retains the listener. Refused (logged) when null, already registered,
    // or (scene-graph) without a node.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Moves a registered listener to the fixed priority (see above); unknown
    // listeners are ignored.
    void setPriority(EventListener* listener, int fixedPriority);

    // Unregisters and releases; a one-by-one listener forgets its claims.
    void removeEventListener(EventListener* listener);
    // Listeners registered for the node (and its descendants when recursive).
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeAllEventListeners();

    // The node's listeners sit out until resumed (Node::pause/onExit).
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    // While disabled nothing is dispatched (transitions disable it); touches
    // that end meanwhile are forgotten by their claimers.
    void setEnabled(bool enabled);
    bool isEnabled() const;

    // Routes to the functions below by the event's type.
    void dispatchEvent(Event* event);
    // One-by-one listeners first, then all-at-once listeners with the touches
    // nobody swallowed.
    void dispatchTouchEvent(EventTouch* event);
    // onKeyPressed / onKeyReleased of keyboard listeners, in order.
    void dispatchKeyEvent(EventKeyboard* event);

    // Registered listeners (for tests and dumps).
    std::size_t getListenerCount() const;
    // The listeners of the type that an event would reach now, in order.
    std::vector<EventListener*> getDispatchOrder(EventListener::Type type) const;

private:
    bool add(EventListener* listener, Node* node, bool fixed, int fixedPriority);
    // Registered, enabled and not paused.
    bool isAvailable(const EventListener* listener) const;
    // The available listeners of the type in dispatch order; `shownOnly`
    // leaves out scene-graph listeners of hidden nodes (new touches, keys).
    std::vector<EventListener*> order(EventListener::Type type, bool shownOnly) const;
    // Ended touches are let go by every claimer, reached or not.
    void forgetClaims(const std::vector<Touch*>& touches);

    std::vector<EventListener*> m_listeners; // retained, registration order
    unsigned long m_nextOrder = 1;
    bool m_enabled = true;
};

} // namespace eng
