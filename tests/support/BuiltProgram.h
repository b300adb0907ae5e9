#pragma once

#include <string>
#include <unistd.h>

namespace testsupport {

// A program of the build tree, which lies beside the running test program
// ("host", "gameserver"); "" when the running program cannot be found.
inline std::string builtProgramPath(const std::string& name)
{
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return std::string();
    }
    const std::string exe(self, static_cast<std::size_t>(length));
    return exe.substr(0, exe.rfind('/') + 1) + name;
}

} // namespace testsupport
