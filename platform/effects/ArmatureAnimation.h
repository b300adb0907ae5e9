#pragma once

#include "platform/effects/ArmatureData.h"
#include "platform/effects/MovementEventType.h"
#include "platform/engine/base/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace fx {

class Armature;

// The movement player of one armature (Armature::getAnimation). It plays one
// movement at a time on the engine's clock, at the frame rate of the
// armature's description, and reports its start, its completion and each
// finished round of a looping movement. It advances only while its armature
// is in the running scene.
//
// A movement starts with the first engine frame after play (START, frame 0);
// each later frame comes 1/fps seconds after the one before. A round of N
// frames ends N/fps seconds after the play: a looping movement then reports
// LOOP_COMPLETE and starts again at frame 0, any other reports COMPLETE and
// stays on its last frame.
class ArmatureAnimation : public eng::Ref {
public:
    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& movementID)>;

    // Plays the movement of that name, or of that index (0: the first one in
    // the description). `durationTo` (frames of blending into the movement)
    // is accepted and not simulated: no bones move. `loop` below 0 takes the
    // description's loop flag, 0 plays once, above 0 loops. Replaces the
    // movement under way (which reports nothing more) and ends a pause. A
    // movement the armature lacks logs the reason and reports COMPLETE (with
    // movement id "") with the next frame, so nothing waits for it forever.
    void play(const std::string& movementName, int durationTo = -1, int loop = -1);
    void playWithIndex(int movementIndex, int durationTo = -1, int loop = -1);
    // Ends the movement without reporting; the frame stays.
    void stop();
    // While paused nothing advances and nothing is reported.
    void pause();
    void resume();
    bool isPaused() const;
    // True from play until the movement completes or is stopped.
    bool isPlaying() const;
    // True once a movement that does not loop has completed (until the next
    // play).
    bool isComplete() const;

    // The movement last asked for ("" before the first play or after one
    // that could not play).
    const std::string& getCurrentMovementID() const;
    // The frame of that movement the armature is on.
    int getCurrentFrameIndex() const;
    // Frame count of that movement (0 when none).
    int getDurationFrames() const;
    int getMovementCount() const;
    double getFps() const;

    // Called for each event; may play, stop or remove the armature.
    void setMovementEventCallFunc(const MovementEventCallback& callback);

    // Made by the armature; `armature` is not retained (it owns this).
    static ArmatureAnimation* create(Armature* armature, std::shared_ptr<const ArmatureData> data,
                                     const ArmatureData::Armature* definition);
    // One engine frame, from the armature's update.
    void update(float dt);

private:
    enum class State { Idle, Playing, Failing };

    ArmatureAnimation() = default;
    void start(const ArmatureData::Movement* movement, int loop);
    // False when the callback started, stopped or replaced the movement.
    bool report(MovementEventType type);

    Armature* m_armature = nullptr;
    std::shared_ptr<const ArmatureData> m_data;
    const ArmatureData::Armature* m_definition = nullptr;
    const ArmatureData::Movement* m_movement = nullptr;
    std::string m_movementID;
    State m_state = State::Idle;
    bool m_paused = false;
    bool m_loop = false;
    bool m_complete = false;
    bool m_startPending = false;
    int m_frameIndex = 0;
    double m_timeInFrame = 0.0;
    // Changes with every play and stop, so a callback's change is noticed.
    unsigned int m_playId = 0;
    MovementEventCallback m_callback;
};

} // namespace fx
