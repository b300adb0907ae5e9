#pragma once

#include "common/http/CommonBaseHttp.h"

#include <string>
#include <vector>

namespace eng {
class HttpClient;
class HttpResponse;
} // namespace eng

namespace corvane {

class CommonHttpJsonDelegate;

// One signed form POST to the game server; the answer goes to the delegate
// as JSON text and as an engine tree. A 412 answer leaves its update page
// address in the common cache before the failure is reported; one that
// names an address that is not a web address clears the cached one.
class CommonHttpJson : public CommonBaseHttp {
public:
    static const int kConnectTimeout = 7;
    static const int kReadTimeout = 10;

    CommonHttpJson();
    ~CommonHttpJson() override;

    // CommonBaseHttp::init().
    bool init() override;
    // POST.
    eng::HttpRequest::Type getHttpRequestType() override;
    // "Content-Type: application/x-www-form-urlencoded", then the
    // "User-Agent: " line; the game's clients append their device lines.
    virtual std::vector<std::string> getRequestHeaders();
    // The completion target: nothing at all without a delegate; otherwise
    // one call of the delegate (see CommonHttpJsonDelegate).
    virtual void onHttpRequestHandler(eng::HttpClient* client, eng::HttpResponse* response);

    // Not owned; null until set. A later call replaces it.
    void setDelegate(CommonHttpJsonDelegate* delegate);
    // Logs the url and json, then posts the form body of json and key to
    // url with tag. Called once per transport.
    void execute(const std::string& url, const std::string& key, const std::string& json, const std::string& tag);
    // The whole body as text; logs "Http Response Json: %s (%zu bytes)"
    // with a bounded excerpt of it and its length.
    std::string getResponseJson(eng::HttpResponse* response);

private:
    CommonHttpJsonDelegate* m_delegate;
};

} // namespace corvane
