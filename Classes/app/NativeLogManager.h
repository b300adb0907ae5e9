#pragma once

#include <string>

namespace velkaris {

// Where native code sends its log messages (NativeLog decides what becomes
// of them). Nothing in the game logs through it yet.
class NativeLogManager {
public:
    // The process-wide instance, created on first use.
    static NativeLogManager* getInstance();

    void outLog(std::string message);

private:
    NativeLogManager() = default;
};

} // namespace velkaris
