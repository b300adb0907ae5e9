#pragma once

#include <string>
#include <vector>

namespace corvane {

// The unzip entry; nothing calls it and this platform does nothing.
class CommonZipArchiveManager {
public:
    // The process-wide instance, created on first use.
    static CommonZipArchiveManager* getInstance();

    // Stores the flag (nothing reads it); returns true.
    bool init(bool flag);

    void execute(const std::string& path, const std::vector<std::string>& names);

private:
    CommonZipArchiveManager() = default;

    bool m_init = false;
};

} // namespace corvane
