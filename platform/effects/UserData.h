#pragma once

namespace fx {

// What an animation carries on one of its frames, handed to the player's
// user-data callback when the frame is reached. Valid only during the call.
struct UserData {
    // The frame that carries it (0 is the animation's first frame).
    int frameNo = 0;
    // A number, when the frame carries one.
    bool hasInteger = false;
    int integer = 0;
    // The text, never null: "" with strSize 0 when the frame carries none.
    const char* str = "";
    // Length of str in bytes.
    int strSize = 0;
};

} // namespace fx
