#pragma once

#include <string>

namespace velkaris {

// The platform's native log channel. On Android it is switched off: every
// message is dropped and one fixed line says so.
class NativeLog {
public:
    // Writes "Android NativeLog is disabled"; the message is not written.
    static void outLog(std::string message);

    NativeLog() = delete;
};

} // namespace velkaris
