#pragma once

#include <string>

namespace velkaris {

// What the home screen accepts from a page before acting on its call.
class WebViewPageGuard {
public:
    // "scheme://host[:port]" of an http or https address, scheme and host in
    // lower case and the scheme's default port left out; "" for any other
    // address and for one with user information ("user@host").
    static std::string getOrigin(const std::string& url);
    // True when the page lies on the root's own origin.
    static bool isSameOrigin(const std::string& rootUrl, const std::string& pageUrl);
    // True for an absolute http or https address: the only ones a page may
    // open outside the app.
    static bool isOutsideAddress(const std::string& url);
    // True for a sound name that stays under its folder: no "..", no
    // leading "/", no backslash and no control character. The empty name
    // names the folder itself and passes.
    static bool isPlainSoundName(const std::string& name);

    WebViewPageGuard() = delete;
};

} // namespace velkaris
