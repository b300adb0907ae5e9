/*
 * Turns gestures into timed touch events in one queue, which update() plays on the input driver.
 * Taps, drags and long presses only queue, while hold() and moveHeld() reach the driver at once. A
 * hold() must come before moveHeld(), dragHeldTo() or releaseHeld(), which otherwise do nothing.
 * Each queued gesture ends with an Up, and that resets m_started to -1 so that the next one gets
 * its own clock.
 */
#include "GesturePlayer.h"

#include "platform/engine/base/Trace.h"
#include "platform/engine/input/InputDriver.h"

#include <cmath>

const double GesturePlayer::kDragSeconds = 0.2;
// The battle screen counts a press as long after 0.33 s, looking every 0.2 s.
const double GesturePlayer::kLongPressSeconds = 0.8;

namespace {

const int kDragSteps = 6;
const double kFrame = 1.0 / 60.0;

} // namespace

GesturePlayer::GesturePlayer(int touchId) : m_touchId(touchId) {}

std::string GesturePlayer::describePoint(const std::string& label, const eng::Vec2& at)
{
    const std::string point =
        "(" + std::to_string(static_cast<int>(std::lround(at.x))) + ", " + std::to_string(static_cast<int>(std::lround(at.y))) + ")";
    return label.empty() ? point : label + " " + point;
}

void GesturePlayer::queue(const std::string& trace, const std::deque<Event>& events)
{
    for (std::size_t i = 0; i < events.size(); ++i) {
        Event event = events[i];
        event.trace = i == 0 ? trace : std::string();
        m_events.push_back(event);
    }
}

void GesturePlayer::tap(const std::string& label, const eng::Vec2& at)
{
    // Both events are due at 0, so one update() call sends the down and the up.
    queue("tap " + describePoint(label, at), {{Phase::Down, at, 0.0, ""}, {Phase::Up, at, 0.0, ""}});
}

std::deque<GesturePlayer::Event> GesturePlayer::dragMoves(const eng::Vec2& from, const eng::Vec2& to,
                                                          double start) const
{
    std::deque<Event> events;
    for (int step = 1; step <= kDragSteps; ++step) {
        const float part = static_cast<float>(step) / kDragSteps;
        // For a drag from x = 0 to x = 60, step 3 gives x = 30 at 0.1 s and step 6 gives x = 60 at
        // 0.2 s.
        events.push_back({Phase::Move, from + (to - from) * part, start + kDragSeconds * step / kDragSteps, ""});
    }
    // Once more where it ends: a screen that reads where the card was at the
    // last move sees it there.
    events.push_back({Phase::Move, to, start + kDragSeconds + kFrame, ""});
    events.push_back({Phase::Up, to, start + kDragSeconds + 2 * kFrame, ""});
    return events;
}

void GesturePlayer::drag(const std::string& fromLabel, const eng::Vec2& from, const std::string& toLabel,
                         const eng::Vec2& to)
{
    std::deque<Event> events = dragMoves(from, to, 0.0);
    events.push_front({Phase::Down, from, 0.0, ""});
    queue("drag " + describePoint(fromLabel, from) + " to " + describePoint(toLabel, to), events);
}

void GesturePlayer::hold(const std::string& label, const eng::Vec2& at)
{
    // Clears the queue and any touch under way first, since the new touch uses the same id.
    cancel();
    m_held = true;
    m_heldLabel = label;
    m_heldAt = at;
    eng::InputDriver::getInstance()->touchBegan(m_touchId, at.x, at.y);
}

void GesturePlayer::dragHeldTo(const std::string& label, const eng::Vec2& to)
{
    if (!m_held) {
        return;
    }
    m_held = false;
    // No Down is queued because hold() has sent it. The path starts from the pressed point, even
    // if moveHeld() has since taken the finger elsewhere.
    queue("drag " + describePoint(m_heldLabel, m_heldAt) + " to " + describePoint(label, to),
          dragMoves(m_heldAt, to, 0.0));
}

void GesturePlayer::moveHeld(const eng::Vec2& at)
{
    if (m_held) {
        eng::InputDriver::getInstance()->touchMoved(m_touchId, at.x, at.y);
    }
}

void GesturePlayer::releaseHeld()
{
    if (!m_held) {
        return;
    }
    m_held = false;
    queue("tap " + describePoint(m_heldLabel, m_heldAt), {{Phase::Up, m_heldAt, 0.0, ""}});
}

bool GesturePlayer::isHeld() const { return m_held; }

void GesturePlayer::longPress(const std::string& label, const eng::Vec2& at)
{
    queue("long press " + describePoint(label, at),
          {{Phase::Down, at, 0.0, ""}, {Phase::Up, at, kLongPressSeconds, ""}});
}

void GesturePlayer::update(double now)
{
    eng::InputDriver* input = eng::InputDriver::getInstance();
    while (!m_events.empty()) {
        Event& event = m_events.front();
        // A negative start means the front event opens a gesture: its time becomes zero for the
        // delays of the events behind it.
        if (m_started < 0.0) {
            m_started = now;
            if (!event.trace.empty()) {
                eng::Trace::getInstance()->record("input", event.trace);
            }
        }
        // The small margin keeps rounding in the clock from pushing an event that is due on this
        // frame to the next one.
        if (event.after > now - m_started + 1e-6) {
            return;
        }
        // Copied out because pop_front() destroys the event that the reference names.
        const Phase phase = event.phase;
        const eng::Vec2 at = event.at;
        m_events.pop_front();
        if (phase == Phase::Down) {
            input->touchBegan(m_touchId, at.x, at.y);
        } else if (phase == Phase::Move) {
            input->touchMoved(m_touchId, at.x, at.y);
        } else {
            input->touchEnded(m_touchId, at.x, at.y);
            m_started = -1.0;
            // The next gesture starts with the next frame.
            return;
        }
    }
}

// A held finger has nothing in the queue, so it is checked separately.
bool GesturePlayer::isBusy() const { return m_held || !m_events.empty(); }

void GesturePlayer::cancel()
{
    m_held = false;
    // A finger put down by hold() leaves m_started at -1, so the driver's touch count is asked as
    // well.
    if (m_started >= 0.0 || eng::InputDriver::getInstance()->getActiveTouchCount() > 0) {
        eng::InputDriver::getInstance()->touchCancelled(m_touchId, 0.0f, 0.0f);
    }
    m_events.clear();
    m_started = -1.0;
}
