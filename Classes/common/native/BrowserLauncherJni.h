#pragma once

#include "common/native/CommonJni.h"

#include <string>

namespace corvane {

// Opens an address in the platform's browser through AppLibrary.
class BrowserLauncherJni : public CommonJni {
public:
    static BrowserLauncherJni* getInstance();

    // launchUrl of AppLibrary with url; its answer is not read, so true even
    // when the Java side is missing.
    bool execute(const std::string& url) const;

private:
    BrowserLauncherJni() = default;
};

} // namespace corvane
