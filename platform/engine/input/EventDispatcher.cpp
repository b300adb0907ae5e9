/*
 * Keeps the registered listeners and works out, for each touch or key event, who is asked and in
 * what order. dispatchEvent() picks the path by type; both paths call order(), which numbers the
 * running scene's nodes as they are drawn and merges fixed and scene-graph listeners. That list is
 * retained while callbacks run, and each listener is checked again with isAvailable() just before
 * its turn, since an earlier callback may have removed, paused or disabled it. A one-by-one
 * listener that accepts a touch when it begins claims it, and only claimers get its later moves
 * and its end.
 */
#include "platform/engine/input/EventDispatcher.h"

#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventKeyboard.h"
#include "platform/engine/input/EventListenerKeyboard.h"
#include "platform/engine/input/EventListenerTouchAllAtOnce.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/input/EventTouch.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Node.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/input/Touch.h"

#include <algorithm>
#include <unordered_map>

namespace eng {

namespace {

// Where each node of the running scene comes in drawing order, and whether it
// is shown (it and all its ancestors visible).
struct DrawSlot {
    int index = 0;
    bool shown = false;
};
using DrawOrder = std::unordered_map<const Node*, DrawSlot>;

// Numbers a subtree in drawing order: children with negative z, the node itself, then the other
// children. A node with leaf children at z -1, 0 and 2 gets index 1, and they get 0, 2 and 3. It
// counts on the children being sorted by z, as the first loop stops at the first one that is not
// negative. Hidden nodes are numbered too, because order() may still need their place.
void collectDrawOrder(const Node* node, bool shown, DrawOrder& order, int& next)
{
    shown = shown && node->isVisible();
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collectDrawOrder(children[i], shown, order, next);
    }
    order[node] = DrawSlot{next++, shown};
    for (; i < children.size(); ++i) {
        collectDrawOrder(children[i], shown, order, next);
    }
}

DrawOrder drawOrderOfRunningScene()
{
    DrawOrder order;
    const Node* scene = Director::getInstance()->getRunningScene();
    // Without a running scene the map stays empty, and then only fixed listeners without a node
    // can be reached.
    if (scene) {
        int next = 0;
        collectDrawOrder(scene, true, order, next);
    }
    return order;
}

bool isSelfOrDescendant(const Node* node, const Node* ancestor)
{
    // A null node gives false, so listeners without a node do not match any target.
    for (; node; node = node->getParent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

// Keeps the listeners and touches of one dispatch alive whatever the
// callbacks remove or release.
template <typename T>
class Retained {
public:
    // Holds its own copy of the list, so adding or removing listeners during a callback does not
    // disturb the loop over it.
    explicit Retained(const std::vector<T*>& objects) : m_objects(objects)
    {
        for (T* object : m_objects) {
            object->retain();
        }
    }
    ~Retained()
    {
        for (T* object : m_objects) {
            object->release();
        }
    }
    // A copy would release the same objects a second time.
    Retained(const Retained&) = delete;
    Retained& operator=(const Retained&) = delete;
    const std::vector<T*>& get() const { return m_objects; }

private:
    std::vector<T*> m_objects;
};

} // namespace

EventDispatcher::EventDispatcher() = default;

// Goes through the normal removal so that each listener is released and marked unregistered, and
// can be added again elsewhere.
EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

bool EventDispatcher::add(EventListener* listener, Node* node, bool fixed, int fixedPriority)
{
    if (!listener) {
        log("EventDispatcher: null listener");
        return false;
    }
    // A listener has room for one node and one priority, so a second registration would overwrite
    // the first.
    if (listener->m_registered) {
        log("EventDispatcher: listener is already registered");
        return false;
    }
    listener->m_registered = true;
    // A listener that was paused when removed starts unpaused when added again; its own enabled
    // flag is left as it is.
    listener->m_paused = false;
    listener->m_node = node;
    listener->m_fixed = fixed;
    listener->m_fixedPriority = fixedPriority;
    listener->m_order = m_nextOrder++;
    listener->retain();
    m_listeners.push_back(listener);
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (!node) {
        log("EventDispatcher: scene-graph listener without a node");
        return;
    }
    add(listener, node, false, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    // With no node, the listener is asked whatever scene runs, and the pause, resume and remove
    // calls for a target do not touch it.
    add(listener, nullptr, true, fixedPriority);
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority)
{
    // The pointer is looked up before it is dereferenced. Nothing is sorted here; the new priority
    // counts the next time order() runs.
    if (!listener || std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end()) {
        return;
    }
    listener->m_fixed = true;
    listener->m_fixedPriority = fixedPriority;
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    const auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (!listener || found == m_listeners.end()) {
        return;
    }
    m_listeners.erase(found);
    // This flag is what makes a dispatch already under way skip the listener, which may still be
    // in its retained list.
    listener->m_registered = false;
    listener->m_node = nullptr;
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
        // Without this, a listener added again could go on receiving touches it claimed before its
        // removal.
        static_cast<EventListenerTouchOneByOne*>(listener)->unclaimAll();
    }
    // Comes last, because it may destroy the listener.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    if (!node) {
        return;
    }
    // Matches are collected first, since removeEventListener() erases from m_listeners and would
    // invalidate a loop running over it.
    std::vector<EventListener*> matching;
    for (EventListener* listener : m_listeners) {
        if (listener->m_node == node || (recursive && isSelfOrDescendant(listener->m_node, node))) {
            matching.push_back(listener);
        }
    }
    for (EventListener* listener : matching) {
        removeEventListener(listener);
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type)
{
    std::vector<EventListener*> matching;
    for (EventListener* listener : m_listeners) {
        if (listener->getType() == type) {
            matching.push_back(listener);
        }
    }
    for (EventListener* listener : matching) {
        removeEventListener(listener);
    }
}

void EventDispatcher::removeAllEventListeners()
{
    while (!m_listeners.empty()) {
        removeEventListener(m_listeners.back());
    }
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive)
{
    // The pause is a flag and not a count: one resume undoes any number of pauses, and a recursive
    // resume also wakes descendants that were paused on their own.
    for (EventListener* listener : m_listeners) {
        if (node && (listener->m_node == node || (recursive && isSelfOrDescendant(listener->m_node, node)))) {
            listener->m_paused = true;
        }
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive)
{
    for (EventListener* listener : m_listeners) {
        if (node && (listener->m_node == node || (recursive && isSelfOrDescendant(listener->m_node, node)))) {
            listener->m_paused = false;
        }
    }
}

// Each dispatch reads the flag once, at its start, so disabling from within a callback lets the
// current event run to its end.
void EventDispatcher::setEnabled(bool enabled) { m_enabled = enabled; }

bool EventDispatcher::isEnabled() const { return m_enabled; }

std::size_t EventDispatcher::getListenerCount() const { return m_listeners.size(); }

bool EventDispatcher::isAvailable(const EventListener* listener) const
{
    // The enabled flag here is the listener's own; the dispatcher's is tested by the dispatch
    // methods.
    return listener->m_registered && listener->m_enabled && !listener->m_paused;
}

std::vector<EventListener*> EventDispatcher::getDispatchOrder(EventListener::Type type) const
{
    // Leaves out hidden nodes, as for a new touch or a key; moves and ends of touches use the
    // wider list. The answer does not depend on whether the dispatcher is enabled.
    return order(type, true);
}

std::vector<EventListener*> EventDispatcher::order(EventListener::Type type, bool shownOnly) const
{
    // Built anew on each call, so changes to the tree, visibility or z order need no notice to the
    // dispatcher, at the price of a walk over the whole scene.
    const DrawOrder draw = drawOrderOfRunningScene();
    const auto slotOf = [&draw](const Node* node) -> const DrawSlot* {
        if (!node || !node->isRunning()) {
            return nullptr;
        }
        const auto found = draw.find(node);
        return found == draw.end() ? nullptr : &found->second;
    };

    std::vector<EventListener*> fixed;
    std::vector<EventListener*> graph;
    for (EventListener* listener : m_listeners) {
        if (listener->getType() != type || !isAvailable(listener)) {
            continue;
        }
        // Null when the node is missing, not running or outside the running scene. A fixed
        // listener with a node needs a slot but may be hidden. A scene-graph listener must also be
        // shown, unless shownOnly is false: a touch claimed before its node was hidden can still
        // be moved and ended.
        const DrawSlot* slot = slotOf(listener->m_node);
        if (listener->m_fixed) {
            if (!listener->m_node || slot) {
                fixed.push_back(listener);
            }
        } else if (slot && (slot->shown || !shownOnly)) {
            graph.push_back(listener);
        }
    }
    // Fixed: lower priority first; at the same priority the node in front.
    const auto indexOf = [&draw](const EventListener* listener) {
        const auto found = listener->m_node ? draw.find(listener->m_node) : draw.end();
        // The -1 puts listeners without a node behind those with one at the same priority.
        return found == draw.end() ? -1 : found->second.index;
    };
    // The sort has to be stable: m_listeners is in registration order, and that order settles the
    // remaining ties.
    std::stable_sort(fixed.begin(), fixed.end(), [&indexOf](const EventListener* a, const EventListener* b) {
        if (a->m_fixedPriority != b->m_fixedPriority) {
            return a->m_fixedPriority < b->m_fixedPriority;
        }
        return indexOf(a) > indexOf(b);
    });
    std::stable_sort(graph.begin(), graph.end(),
                     [&indexOf](const EventListener* a, const EventListener* b) { return indexOf(a) > indexOf(b); });

    // A scene-graph listener inside the subtree of a node whose listener has a
    // fixed priority goes right before that listener (the nearest such node).
    std::unordered_map<const Node*, std::size_t> fixedByNode;
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        // When several fixed listeners share a node, the first in sorted order takes the listeners
        // of the subtree.
        if (fixed[i]->m_node && fixedByNode.count(fixed[i]->m_node) == 0) {
            fixedByNode[fixed[i]->m_node] = i;
        }
    }
    std::vector<std::vector<EventListener*>> before(fixed.size());
    std::vector<EventListener*> unowned;
    for (EventListener* listener : graph) {
        bool owned = false;
        // The walk starts at the listener's own node, so a scene-graph listener on the same node
        // as a fixed one also goes before it. As graph is already sorted, each group keeps its
        // front-first order.
        for (const Node* node = listener->m_node; node && !fixedByNode.empty(); node = node->getParent()) {
            const auto found = fixedByNode.find(node);
            if (found != fixedByNode.end()) {
                before[found->second].push_back(listener);
                owned = true;
                break;
            }
        }
        if (!owned) {
            unowned.push_back(listener);
        }
    }

    // Say layer M has a fixed listener F at -5 with button listener B inside, C lies outside M,
    // and G is fixed at 0. Then B is in before[0] and C is unowned, and the result is B, F, C, G.
    std::vector<EventListener*> result;
    std::size_t i = 0;
    for (; i < fixed.size() && fixed[i]->m_fixedPriority < 0; ++i) {
        result.insert(result.end(), before[i].begin(), before[i].end());
        result.push_back(fixed[i]);
    }
    result.insert(result.end(), unowned.begin(), unowned.end());
    for (; i < fixed.size(); ++i) {
        result.insert(result.end(), before[i].begin(), before[i].end());
        result.push_back(fixed[i]);
    }
    return result;
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!event) {
        return;
    }
    // The type alone decides the cast, so an event marked TOUCH must really be an EventTouch, and
    // one marked KEYBOARD an EventKeyboard.
    if (event->getType() == Event::Type::TOUCH) {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
    } else if (event->getType() == Event::Type::KEYBOARD) {
        dispatchKeyEvent(static_cast<EventKeyboard*>(event));
    }
}

void EventDispatcher::forgetClaims(const std::vector<Touch*>& touches)
{
    // Goes over all registered listeners, paused and disabled ones included, since those hold
    // claims too but would be missed by order().
    for (EventListener* listener : m_listeners) {
        if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
            for (const Touch* touch : touches) {
                static_cast<EventListenerTouchOneByOne*>(listener)->unclaim(touch);
            }
        }
    }
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event)
{
    if (!event) {
        return;
    }
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    const bool ending = code == Code::ENDED || code == Code::CANCELLED;
    const Retained<Touch> touches(event->getTouches());
    if (!m_enabled) {
        // Even with dispatch off, an ending touch must be let go, or its claim would outlast it.
        // No callback tells the listener.
        if (ending) {
            forgetClaims(touches.get());
        }
        return;
    }

    // One-by-one: a new touch goes to listeners in order until one claims and
    // swallows it; a claimed touch goes to its claimers.
    std::vector<Touch*> unswallowed;
    {
        // One order serves all touches of the event. Only a new touch leaves out hidden nodes.
        const Retained<EventListener> listeners(order(EventListener::Type::TOUCH_ONE_BY_ONE, code == Code::BEGAN));
        for (Touch* touch : touches.get()) {
            bool swallowed = false;
            for (EventListener* base : listeners.get()) {
                // Stopping ends only the listener loop; the loop over touches goes on, so that
                // each ending touch still reaches forgetClaims().
                if (event->isStopped()) {
                    break;
                }
                auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
                if (!isAvailable(listener)) {
                    continue;
                }
                event->setCurrentTarget(listener->getAssociatedNode());
                if (code == Code::BEGAN) {
                    // Called through a copy, so that the callback may replace or clear the
                    // listener's own without destroying the one that is running.
                    const auto began = listener->onTouchBegan;
                    // A listener that has no onTouchBegan, or returns false from it, does not
                    // claim the touch and so gets none of its later events.
                    if (!began || !began(touch, event)) {
                        continue;
                    }
                    // The callback may have removed its own listener; a claim made now would come
                    // after unclaimAll() and stay behind.
                    if (listener->isRegistered()) {
                        listener->claim(touch);
                    }
                } else {
                    if (!listener->hasClaimed(touch)) {
                        continue;
                    }
                    const auto callback = code == Code::MOVED   ? listener->onTouchMoved
                                          : code == Code::ENDED ? listener->onTouchEnded
                                                                : listener->onTouchCancelled;
                    if (ending) {
                        // Let go before the callback, so the listener no longer holds the touch
                        // while it handles the end.
                        listener->unclaim(touch);
                    }
                    if (callback) {
                        callback(touch, event);
                    }
                }
                // Reached only by a listener that has just accepted the touch or had claimed it.
                // If it does not swallow, the touch goes on and others can claim it as well.
                if (listener->isSwallowTouches()) {
                    swallowed = true;
                    break;
                }
            }
            if (ending) {
                // Claimers further down are not reached after a swallow or a stop, and paused ones
                // were skipped, so their claims are cleared here.
                forgetClaims({touch});
            }
            if (!swallowed) {
                unswallowed.push_back(touch);
            }
        }
    }
    if (unswallowed.empty() || event->isStopped()) {
        // The event must not keep pointing to the last listener's node once the dispatch is over.
        event->setCurrentTarget(nullptr);
        return;
    }

    // Ordered only now, so it reflects what the one-by-one callbacks changed in the scene or among
    // the listeners.
    const Retained<EventListener> listeners(order(EventListener::Type::TOUCH_ALL_AT_ONCE, code == Code::BEGAN));
    for (EventListener* base : listeners.get()) {
        if (event->isStopped()) {
            break;
        }
        auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base);
        if (!isAvailable(listener)) {
            continue;
        }
        const auto callback = code == Code::BEGAN   ? listener->onTouchesBegan
                              : code == Code::MOVED ? listener->onTouchesMoved
                              : code == Code::ENDED ? listener->onTouchesEnded
                                                    : listener->onTouchesCancelled;
        if (callback) {
            event->setCurrentTarget(listener->getAssociatedNode());
            // All the touches left go out in one call: of touches 1 and 2 with 1 swallowed, the
            // callback gets just 2. Nothing is swallowed at this stage; only stopPropagation()
            // keeps later listeners from being asked.
            callback(unswallowed, event);
        }
    }
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchKeyEvent(EventKeyboard* event)
{
    if (!event || !m_enabled) {
        return;
    }
    // Keys have no claims: press and release are each ordered afresh, so the release goes to
    // whoever is shown and available at that moment.
    const Retained<EventListener> listeners(order(EventListener::Type::KEYBOARD, true));
    for (EventListener* base : listeners.get()) {
        if (event->isStopped()) {
            break;
        }
        auto* listener = static_cast<EventListenerKeyboard*>(base);
        if (!isAvailable(listener)) {
            continue;
        }
        const auto callback = event->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        if (callback) {
            event->setCurrentTarget(listener->getAssociatedNode());
            callback(event->getKeyCode(), event);
        }
    }
    event->setCurrentTarget(nullptr);
}

} // namespace eng
