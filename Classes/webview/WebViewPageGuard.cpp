/*
 * Checks text that comes from a page before the home scene acts on it: where the page lies, which
 * address it wants opened and which sound file it names. The checks keep no state. Origins are
 * compared as normalised strings, and an address that cannot be normalised becomes "", which
 * matches nothing.
 */
#include "webview/WebViewPageGuard.h"

#include "common/http/CommonBaseHttp.h"

#include <cctype>

namespace velkaris {

namespace {

std::string lowerCase(const std::string& text)
{
    std::string lower;
    for (const char c : text) {
        // tolower is undefined for negative values, which a plain char can hold for bytes above
        // 0x7f.
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

} // namespace

std::string WebViewPageGuard::getOrigin(const std::string& url)
{
    const std::string::size_type colon = url.find("://");
    if (colon == std::string::npos) {
        return std::string();
    }
    const std::string scheme = lowerCase(url.substr(0, colon));
    if (scheme != "http" && scheme != "https") {
        return std::string();
    }
    const std::string::size_type hostStart = colon + 3;
    const std::string::size_type hostEnd = url.find_first_of("/?#", hostStart);
    // With no path, query or fragment the host runs to the end of the text, and npos as a length
    // makes substr take the rest.
    const std::string::size_type hostLength = hostEnd == std::string::npos ? hostEnd : hostEnd - hostStart;
    std::string authority = lowerCase(url.substr(hostStart, hostLength));
    // User information and backslashes are refused rather than parsed, since URL parsers differ on
    // where the host then ends.
    if (authority.empty() || authority.find('@') != std::string::npos || authority.find('\\') != std::string::npos) {
        return std::string();
    }
    const std::string defaultPort = scheme == "http" ? ":80" : ":443";
    if (authority.size() > defaultPort.size() &&
        authority.compare(authority.size() - defaultPort.size(), defaultPort.size(), defaultPort) == 0) {
        authority.erase(authority.size() - defaultPort.size());
    }
    if (authority.front() == ':') {
        return std::string();
    }
    return scheme + "://" + authority;
}

bool WebViewPageGuard::isSameOrigin(const std::string& rootUrl, const std::string& pageUrl)
{
    const std::string origin = getOrigin(rootUrl);
    // Without the empty test, two unusable addresses would both give "" and count as the same
    // origin.
    return !origin.empty() && origin == getOrigin(pageUrl);
}

bool WebViewPageGuard::isOutsideAddress(const std::string& url) { return corvane::CommonBaseHttp::isWebUrl(url); }

bool WebViewPageGuard::isPlainSoundName(const std::string& name)
{
    if (name.find("..") != std::string::npos || (!name.empty() && name.front() == '/')) {
        return false;
    }
    for (const char ch : name) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f || c == '\\') {
            return false;
        }
    }
    return true;
}

} // namespace velkaris
