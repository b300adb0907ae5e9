#pragma once

#include "common/http/CommonBaseHttp.h"

#include <string>
#include <vector>

namespace eng {
class HttpClient;
class HttpResponse;
} // namespace eng

namespace corvane {

class CommonHttpBinaryDelegate;

// One file fetched by GET (media images, bundle files); its raw bytes go to
// the delegate. No retry and no storing here.
class CommonHttpBinary : public CommonBaseHttp {
public:
    // The one Content-Type line a request carries.
    enum CommonContentTypeEnum : int {
        COMMON_CONTENT_TYPE_IMAGE_PNG = 0,
        COMMON_CONTENT_TYPE_AUDIO_MPEG = 1,
        COMMON_CONTENT_TYPE_APPLICATION_OCTET_STREAM = 2
    };

    static const int kConnectTimeout = 7;
    static const int kReadTimeout = 8;

    // New, init, autorelease; null when init fails.
    static CommonHttpBinary* create();

    CommonHttpBinary();
    ~CommonHttpBinary() override;

    // CommonBaseHttp::init().
    bool init() override;
    // GET.
    eng::HttpRequest::Type getHttpRequestType() override;
    // Exactly one line: "Content-Type: image/png" (content type 0 and any
    // value outside the enumeration), "Content-Type: audio/mpeg" (1) or
    // "Content-Type: application/octet-stream" (2).
    virtual std::vector<std::string> getRequestHeaders();
    // The completion target: nothing at all without a delegate; otherwise
    // one call of the delegate (see CommonHttpBinaryDelegate), after the log
    // line "CommonHttpBinary onHttpRequestHandler is error" on failure.
    virtual void onHttpRequestHandler(eng::HttpClient* client, eng::HttpResponse* response);

    // Not owned; null until set. A delegate that goes away before the
    // completion must set null here first (the request keeps this transport
    // alive, not the delegate).
    void setDelegate(CommonHttpBinaryDelegate* delegate);
    CommonHttpBinaryDelegate* getDelegate() const;
    // Image png until set.
    void setContentType(CommonContentTypeEnum type);
    // Logs "Http Request URL: %s", then fetches url with tag. requestData
    // (up to its first NUL) is attached to the request, which the client
    // does not send with a GET. Called once per transport.
    void execute(std::string url, std::string requestData, std::string tag);

private:
    CommonContentTypeEnum m_contentType;
    CommonHttpBinaryDelegate* m_delegate;
};

} // namespace corvane
