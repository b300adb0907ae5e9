#pragma once

namespace fx {

// What an armature's movement-event callback reports.
enum class MovementEventType {
    // A movement began (with the first engine frame after play).
    START,
    // A movement that does not loop played its last frame.
    COMPLETE,
    // A looping movement finished a round and starts the next.
    LOOP_COMPLETE,
};

} // namespace fx
