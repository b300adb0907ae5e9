#pragma once

#include "platform/engine/base/Ref.h"

namespace eng {

class Node;

// Something that changes a node over time. The ActionManager owns running
// actions and steps them once per frame on the virtual clock; composites
// (Sequence, Spawn, Repeat, eases) drive their children through update(t).
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // An autoreleased copy that has not started (the tag is not copied).
    virtual Action* clone() const = 0;
    // An autoreleased action that undoes this one, or null where that makes
    // no sense (the "To" actions, callbacks that cannot be taken back).
    virtual Action* reverse() const;

    // True once the action has reached its end (RepeatForever: never).
    virtual bool isDone() const;
    // Binds the action to its node and records the state it starts from.
    virtual void startWithTarget(Node* target);
    // Unbinds the action; a composite stops its running children. A composite
    // stopped from inside one of its callbacks runs nothing further.
    virtual void stop();
    // Advances by dt seconds of the frame (called by the manager).
    virtual void step(float dt);
    // Applies progress t: 0 at the start, 1 at the end (eases may overshoot).
    virtual void update(float t);

    Node* getTarget() const;
    void setTarget(Node* target);
    // The node the action was started on (kept after stop).
    Node* getOriginalTarget() const;

    int getTag() const;
    void setTag(int tag);

protected:
    // Changes whenever the action starts or stops; a composite compares it
    // around each child call to notice that a callback stopped or restarted it.
    unsigned int getRunCount() const;

    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;

private:
    int m_tag = INVALID_TAG;
    unsigned int m_runCount = 0;
};

} // namespace eng
