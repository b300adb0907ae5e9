#pragma once

#include <cstdlib>
#include <string>

namespace testsupport {

// A path in the source tree: ctest names the tree in VELKARIS_SOURCE_DIR and
// runs the programs from it, so "." serves a direct run from the tree too.
inline std::string sourcePath(const std::string& relative)
{
    const char* source = std::getenv("VELKARIS_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/" + relative;
}

} // namespace testsupport
