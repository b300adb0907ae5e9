/*
 * Forwards touch-routing calls to static names on the activity through the inherited run(), with
 * arguments and answers as text. One shared, stateless instance serves the callers.
 */
#include "app/EAGLViewIFJni.h"

namespace velkaris {

namespace {

const char* const kClassName = "AppActivity";

} // namespace

EAGLViewIFJni* EAGLViewIFJni::getInstance()
{
    // Created on first use and never deleted, so the pointer stays valid for the life of the
    // process.
    static EAGLViewIFJni* instance = new EAGLViewIFJni();
    return instance;
}

// Differs from the package root that the launch code stores in the common configuration.
std::string EAGLViewIFJni::getJniPackageRoot() const { return "org/kanvoapp/cpp/"; }

void EAGLViewIFJni::add(const std::string& x, const std::string& y, const std::string& width,
                        const std::string& height) const
{
    run(kClassName, "addRect", {x, y, width, height});
}

void EAGLViewIFJni::removeAll() const { run(kClassName, "removeAllRect", {}); }

void EAGLViewIFJni::setWebViewTouchEvent(const std::string& flag) const
{
    run(kClassName, "setWebViewTouchEvent", {flag});
}

// The activity's "1" means the web view takes no touches, hence the inversion.
bool EAGLViewIFJni::getWebViewTouchEvent() const { return run(kClassName, "getWebViewTouchEvent", {}) != "1"; }

} // namespace velkaris
