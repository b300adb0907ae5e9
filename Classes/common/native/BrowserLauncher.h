#pragma once

#include <string>

namespace corvane {

// The platform-neutral browser launch.
class BrowserLauncher {
public:
    // True once the platform was asked to open url.
    static bool launchUrl(const std::string& url);

    BrowserLauncher() = delete;
};

} // namespace corvane
