#include "common/native/BrowserLauncherJni.h"

namespace corvane {

BrowserLauncherJni* BrowserLauncherJni::getInstance()
{
    static BrowserLauncherJni* instance = new BrowserLauncherJni();
    return instance;
}

bool BrowserLauncherJni::execute(const std::string& url) const
{
    run("AppLibrary", "launchUrl", {url});
    return true;
}

} // namespace corvane
