#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

// The whole of a file; "" when it cannot be read.
inline std::string readTextFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace testsupport
