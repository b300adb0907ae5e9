/*
 * Keeps the touches a listener has claimed, next to its callbacks and swallow flag. Each claim
 * holds one reference, so the pointer stays valid until unclaim, unclaimAll or the destructor
 * gives it back.
 */
#include "platform/engine/input/EventListenerTouchOneByOne.h"

#include "platform/engine/input/Touch.h"

#include <algorithm>

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return createObject<EventListenerTouchOneByOne>(); }

EventListenerTouchOneByOne::EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

EventListenerTouchOneByOne::~EventListenerTouchOneByOne() { unclaimAll(); }

bool EventListenerTouchOneByOne::init() { return true; }

void EventListenerTouchOneByOne::setSwallowTouches(bool swallow) { m_swallow = swallow; }

bool EventListenerTouchOneByOne::isSwallowTouches() const { return m_swallow; }

// The swallow flag goes along with the callbacks, but claims stay with the original.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const
{
    EventListenerTouchOneByOne* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->m_swallow = m_swallow;
    return copy;
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const
{
    return std::find(m_claimed.begin(), m_claimed.end(), touch) != m_claimed.end();
}

void EventListenerTouchOneByOne::claim(Touch* touch)
{
    // A repeated claim must not retain again, because one unclaim gives back just one reference.
    if (touch && !hasClaimed(touch)) {
        touch->retain();
        m_claimed.push_back(touch);
    }
}

void EventListenerTouchOneByOne::unclaim(const Touch* touch)
{
    const auto found = std::find(m_claimed.begin(), m_claimed.end(), touch);
    if (found != m_claimed.end()) {
        // Saved first because erase invalidates the iterator; the release comes last since it may
        // destroy the touch.
        Touch* claimed = *found;
        m_claimed.erase(found);
        claimed->release();
    }
}

void EventListenerTouchOneByOne::unclaimAll()
{
    // The swap empties the member before the first release, so anything a release sets off finds
    // no claims left.
    std::vector<Touch*> claimed;
    claimed.swap(m_claimed);
    for (Touch* touch : claimed) {
        touch->release();
    }
}

} // namespace eng
