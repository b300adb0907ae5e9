#pragma once

#include "common/http/CommonBaseHttp.h"

#include <string>
#include <vector>

namespace eng {
class HttpClient;
class HttpResponse;
} // namespace eng

namespace corvane {

class CommonHttpStaticContentsDelegate;

// One file fetched by GET from the static JSON root, with the device
// headers (device id, timestamp and hash, user agent, and the Kindle marker
// or the newer device id and its hash). Sends no body.
class CommonHttpStaticContents : public CommonBaseHttp {
public:
    static const int kConnectTimeout = 7;
    static const int kReadTimeout = 10;

    // New, init, autorelease; null when init fails.
    static CommonHttpStaticContents* create();

    CommonHttpStaticContents();
    ~CommonHttpStaticContents() override;

    // CommonBaseHttp::init().
    bool init() override;
    // GET.
    eng::HttpRequest::Type getHttpRequestType() override;
    // In order: "Content-Type: application/x-www-form-urlencoded", "Uiid: ",
    // "Timestamp: ", "Uiid-Hash: " (hash of that id and timestamp),
    // "User-Agent: " app name "/" app version; then "X-Kindle: 1" with the
    // configuration's Kindle flag, else "New-Uiid: " and "New-Uiid-Hash: "
    // (hash of the newer id and the same timestamp). One timestamp read per
    // list.
    virtual std::vector<std::string> getRequestHeaders();
    // The completion target: nothing at all without a delegate; otherwise
    // one call of the delegate (see CommonHttpStaticContentsDelegate).
    virtual void onHttpRequestHandler(eng::HttpClient* client, eng::HttpResponse* response);

    // Not owned; null until set.
    void setDelegate(CommonHttpStaticContentsDelegate* delegate);
    // Logs the url and json, then fetches url with tag; key and json are not
    // sent. Called once per transport.
    void execute(std::string url, std::string key, std::string json, std::string tag);

private:
    CommonHttpStaticContentsDelegate* m_delegate;
};

} // namespace corvane
