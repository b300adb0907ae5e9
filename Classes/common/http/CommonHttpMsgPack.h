#pragma once

#include "common/http/CommonBaseHttp.h"

#include <string>
#include <vector>

namespace eng {
class HttpClient;
class HttpResponse;
} // namespace eng

namespace corvane {

class CommonHttpMsgPackDelegate;

// The battle record upload: one POST whose body is the signed form of an
// empty object followed by "&mp=" and the percent-encoded JSON of the
// records (not covered by the signature). Answers are handled as by the JSON
// transport, except that a 412 answer opens its update page in the browser.
class CommonHttpMsgPack : public CommonBaseHttp {
public:
    static const int kConnectTimeout = 8;
    static const int kReadTimeout = 10;

    CommonHttpMsgPack();
    ~CommonHttpMsgPack() override;

    // CommonBaseHttp::init().
    bool init() override;
    // POST.
    eng::HttpRequest::Type getHttpRequestType() override;
    // The form header lines, as CommonHttpJson sends them.
    virtual std::vector<std::string> getRequestHeaders();
    // The completion target: nothing at all without a delegate; otherwise
    // one call of the delegate (see CommonHttpMsgPackDelegate).
    virtual void onHttpRequestHandler(eng::HttpClient* client, eng::HttpResponse* response);

    // Not owned; null until set. A later call replaces it.
    void setDelegate(CommonHttpMsgPackDelegate* delegate);
    // Logs the url and json, then posts json in "mp" to url with tag; key
    // is not used. Called once per transport.
    void execute(const std::string& url, const std::string& key, const std::string& json, const std::string& tag);
    // The whole body as text; logs "Http Response Json: %s (%zu bytes)"
    // with a bounded excerpt of it and its length.
    std::string getResponseJson(eng::HttpResponse* response);

private:
    CommonHttpMsgPackDelegate* m_delegate;
};

} // namespace corvane
