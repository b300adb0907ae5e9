#pragma once

namespace corvane {

// Random numbers of battle effects and card choices.
class ProbUtils {
public:
    // A number from 0 to 9999. Reseeds the C library's 48-bit generator with
    // the game's current time in whole seconds on every call, so all calls
    // within the same second return the same number.
    static int getRandNum();
};

} // namespace corvane
