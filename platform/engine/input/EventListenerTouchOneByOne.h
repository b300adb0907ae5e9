#pragma once

#include "platform/engine/input/EventListener.h"

#include <functional>
#include <vector>

namespace eng {

class Event;
class Touch;

// Touches one at a time. onTouchBegan answers whether the listener claims the
// touch; only a claimer gets the touch's moved, ended and cancelled. A claimer
// that swallows keeps the touch from every listener after it (later one-by-one
// listeners do not see its began, all-at-once listeners never see it).
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    EventListenerTouchOneByOne();
    ~EventListenerTouchOneByOne() override;
    bool init();

    // Unset callbacks are skipped; without onTouchBegan nothing is claimed.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;

    EventListenerTouchOneByOne* clone() const override;

    // Touches claimed and not yet ended (kept by the dispatcher).
    bool hasClaimed(const Touch* touch) const;
    void claim(Touch* touch);
    void unclaim(const Touch* touch);
    void unclaimAll();

private:
    bool m_swallow = false;
    std::vector<Touch*> m_claimed; // retained
};

} // namespace eng
