#include "common/native/BrowserLauncher.h"

#include "common/native/BrowserLauncherJni.h"

namespace corvane {

bool BrowserLauncher::launchUrl(const std::string& url) { return BrowserLauncherJni::getInstance()->execute(url); }

} // namespace corvane
