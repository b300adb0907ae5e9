#pragma once

#include <string>

namespace velkaris {

// A configuration value for native code. Nothing in the game asks it yet.
class NativeConfigManager {
public:
    // The process-wide instance, created on first use.
    static NativeConfigManager* getInstance();

    // The web API root (not the web view root), "" before start-up stored it.
    std::string getWebRootUrl() const;

private:
    NativeConfigManager() = default;
};

} // namespace velkaris
