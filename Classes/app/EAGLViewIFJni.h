#pragma once

#include "common/native/CommonJni.h"

#include <string>

namespace velkaris {

// The activity's touch routing: rectangles (frame pixels, origin top-left)
// in which touches go to the game's view, and whether the web view takes
// touches ("0") or not ("1").
class EAGLViewIFJni : public corvane::CommonJni {
public:
    static EAGLViewIFJni* getInstance();

    // "org/kanvoapp/cpp/": the activity's package.
    std::string getJniPackageRoot() const override;
    virtual ~EAGLViewIFJni() = default;

    // addRect of AppActivity with the four texts in this order.
    void add(const std::string& x, const std::string& y, const std::string& width, const std::string& height) const;
    // removeAllRect of AppActivity.
    void removeAll() const;
    // setWebViewTouchEvent of AppActivity with flag ("0" or "1").
    void setWebViewTouchEvent(const std::string& flag) const;
    // True unless the activity answers "1" (so also without the Java side).
    bool getWebViewTouchEvent() const;

protected:
    EAGLViewIFJni() = default;
};

} // namespace velkaris
