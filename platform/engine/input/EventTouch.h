#pragma once

#include "platform/engine/input/Event.h"

#include <vector>

namespace eng {

class Touch;

// A phase of one or more touches.
class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    explicit EventTouch(EventCode code = EventCode::BEGAN);

    EventCode getEventCode() const;
    void setEventCode(EventCode code);
    // Not retained: the caller keeps them alive during the dispatch.
    const std::vector<Touch*>& getTouches() const;
    void setTouches(const std::vector<Touch*>& touches);

private:
    EventCode m_code;
    std::vector<Touch*> m_touches;
};

} // namespace eng
