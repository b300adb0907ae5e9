/*
 * Steps a movement through its frames by elapsed time and reports its start, loops and end. Both
 * play methods only set up state through start; the events come later, from update. Since a
 * callback may call play or stop, m_playId changes with each of these, and update gives up as soon
 * as it sees that its own play is over.
 */
#include "platform/effects/ArmatureAnimation.h"

#include "platform/engine/base/Logging.h"

namespace fx {

namespace {

// Frame steps are summed from float frame times; this keeps a step that is
// due from being missed by rounding.
const double kFrameEpsilon = 1e-6;

} // namespace

ArmatureAnimation* ArmatureAnimation::create(Armature* armature, std::shared_ptr<const ArmatureData> data,
                                             const ArmatureData::Armature* definition)
{
    ArmatureAnimation* animation = new ArmatureAnimation();
    // Set without a retain: the armature retains the animation, and a reference back would keep
    // both alive for good.
    animation->m_armature = armature;
    animation->m_data = std::move(data);
    animation->m_definition = definition;
    animation->autorelease();
    return animation;
}

void ArmatureAnimation::play(const std::string& movementName, int, int loop)
{
    const ArmatureData::Movement* found = nullptr;
    // The search runs to the end, so of two movements with the same name the last is played.
    for (const ArmatureData::Movement& movement : m_definition->movements) {
        if (movement.name == movementName) {
            found = &movement;
        }
    }
    if (!found) {
        eng::log("fx::ArmatureAnimation: armature \"%s\" has no movement \"%s\"", m_definition->name.c_str(),
                 movementName.c_str());
    }
    // Also called with null: an unknown name still ends in a COMPLETE event, on the next update
    // that is not paused.
    start(found, loop);
}

void ArmatureAnimation::playWithIndex(int movementIndex, int, int loop)
{
    const int count = getMovementCount();
    if (movementIndex < 0 || movementIndex >= count) {
        eng::log("fx::ArmatureAnimation: armature \"%s\" has no movement %d (it has %d)",
                 m_definition->name.c_str(), movementIndex, count);
        start(nullptr, loop);
        return;
    }
    start(&m_definition->movements[movementIndex], loop);
}

void ArmatureAnimation::start(const ArmatureData::Movement* movement, int loop)
{
    ++m_playId;
    m_movement = movement;
    m_movementID = movement ? movement->name : std::string();
    m_paused = false;
    m_complete = false;
    m_frameIndex = 0;
    m_timeInFrame = 0.0;
    // A negative loop takes the movement's own setting, 0 plays once and a positive one repeats.
    m_loop = movement && (loop < 0 ? movement->loop : loop > 0);
    m_startPending = movement != nullptr;
    m_state = movement ? State::Playing : State::Failing;
}

void ArmatureAnimation::stop()
{
    // Ends an update in progress if called from its callback. No event is reported, and the
    // movement's name and frame stay readable.
    ++m_playId;
    m_state = State::Idle;
    m_startPending = false;
}

void ArmatureAnimation::pause() { m_paused = true; }

void ArmatureAnimation::resume() { m_paused = false; }

bool ArmatureAnimation::isPaused() const { return m_paused; }

bool ArmatureAnimation::isPlaying() const { return m_state == State::Playing; }

bool ArmatureAnimation::isComplete() const { return m_complete; }

const std::string& ArmatureAnimation::getCurrentMovementID() const { return m_movementID; }

int ArmatureAnimation::getCurrentFrameIndex() const { return m_frameIndex; }

int ArmatureAnimation::getDurationFrames() const { return m_movement ? m_movement->frameCount : 0; }

int ArmatureAnimation::getMovementCount() const { return static_cast<int>(m_definition->movements.size()); }

double ArmatureAnimation::getFps() const { return m_data->getFps(); }

void ArmatureAnimation::setMovementEventCallFunc(const MovementEventCallback& callback) { m_callback = callback; }

void ArmatureAnimation::update(float dt)
{
    if (m_state == State::Idle || m_paused) {
        return;
    }
    if (m_state == State::Failing) {
        m_state = State::Idle;
        m_complete = true;
        report(MovementEventType::COMPLETE);
        return;
    }
    // START waits for the first update, so a callback set after play still receives it.
    if (m_startPending) {
        m_startPending = false;
        if (!report(MovementEventType::START)) {
            return;
        }
    }
    m_timeInFrame += dt;
    const double frameTime = 1.0 / m_data->getFps();
    // One update may take several steps: at 20 fps a frame lasts 0.05 s, so a dt of 0.12 advances
    // two frames and carries 0.02 over.
    while (m_timeInFrame + kFrameEpsilon >= frameTime) {
        m_timeInFrame -= frameTime;
        // Each frame lasts its full time, the last included: with 3 frames the index goes 0, 1, 2
        // and the end comes at the third step.
        if (m_frameIndex + 1 < m_movement->frameCount) {
            ++m_frameIndex;
            continue;
        }
        if (!m_loop) {
            // The state is settled before the report, so a play called from the callback is not
            // overwritten afterwards.
            m_state = State::Idle;
            m_complete = true;
            report(MovementEventType::COMPLETE);
            return;
        }
        m_frameIndex = 0;
        if (!report(MovementEventType::LOOP_COMPLETE)) {
            return;
        }
    }
}

// False when the callback started or stopped a movement; the caller must then return without
// touching the state, which belongs to the new play.
bool ArmatureAnimation::report(MovementEventType type)
{
    const unsigned int playId = m_playId;
    if (m_callback) {
        // Held here: the callback may replace itself.
        const MovementEventCallback callback = m_callback;
        // A copy, because a play from within the callback assigns m_movementID.
        const std::string movementID = m_movementID;
        callback(m_armature, type, movementID);
    }
    return m_playId == playId;
}

} // namespace fx
