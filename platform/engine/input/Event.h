#pragma once

#include "platform/engine/base/Ref.h"

namespace eng {

class Node;

// Something the event dispatcher hands to listeners. Events live on the
// dispatching caller's stack for the length of one dispatch.
class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    explicit Event(Type type);

    Type getType() const;
    // Listeners after the current one do not get this event.
    void stopPropagation();
    bool isStopped() const;
    // The node of the listener being called (null for a listener without one).
    Node* getCurrentTarget() const;
    void setCurrentTarget(Node* target);

private:
    Type m_type;
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

} // namespace eng
