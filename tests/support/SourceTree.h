#pragma once

#include <cstdlib>
#include <string>

namespace testsupport {

// A path in the source tree, which VELKARIS_SOURCE_DIR names: ctest sets it
// and runs the programs there; a program run directly does both at start,
// for the tree it was built from (SourceTree.cpp).
inline std::string sourcePath(const std::string& relative)
{
    const char* source = std::getenv("VELKARIS_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/" + relative;
}

} // namespace testsupport
