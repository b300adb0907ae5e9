#pragma once

#include <string>
#include <vector>

namespace corvane {

// The platform's unzip entry; this platform does nothing with it.
class ZipArchive {
public:
    static void execute(const std::string& path, const std::vector<std::string>& names);

    ZipArchive() = delete;
};

} // namespace corvane
