#include "common/http/CommonHttpBinary.h"

#include "common/http/CommonHttpBinaryDelegate.h"
#include "platform/engine/base/Logging.h"

namespace corvane {

CommonHttpBinary* CommonHttpBinary::create()
{
    return eng::createObject<CommonHttpBinary>();
}

CommonHttpBinary::CommonHttpBinary() : m_contentType(COMMON_CONTENT_TYPE_IMAGE_PNG), m_delegate(nullptr) {}

CommonHttpBinary::~CommonHttpBinary() = default;

bool CommonHttpBinary::init()
{
    return CommonBaseHttp::init();
}

eng::HttpRequest::Type CommonHttpBinary::getHttpRequestType()
{
    return eng::HttpRequest::Type::GET;
}

std::vector<std::string> CommonHttpBinary::getRequestHeaders()
{
    switch (m_contentType) {
    case COMMON_CONTENT_TYPE_AUDIO_MPEG:
        return {"Content-Type: audio/mpeg"};
    case COMMON_CONTENT_TYPE_APPLICATION_OCTET_STREAM:
        return {"Content-Type: application/octet-stream"};
    case COMMON_CONTENT_TYPE_IMAGE_PNG:
    default:
        return {"Content-Type: image/png"};
    }
}

void CommonHttpBinary::setDelegate(CommonHttpBinaryDelegate* delegate)
{
    m_delegate = delegate;
}

CommonHttpBinaryDelegate* CommonHttpBinary::getDelegate() const
{
    return m_delegate;
}

void CommonHttpBinary::setContentType(CommonContentTypeEnum type)
{
    m_contentType = type;
}

void CommonHttpBinary::execute(std::string url, std::string requestData, std::string tag)
{
    eng::log("Http Request URL: %s", url.c_str());
    sendRequest(url, tag, getRequestHeaders(), requestData, kConnectTimeout, kReadTimeout,
                [this](eng::HttpClient* client, eng::HttpResponse* response) {
                    onHttpRequestHandler(client, response);
                },
                true);
}

void CommonHttpBinary::onHttpRequestHandler(eng::HttpClient* /*client*/, eng::HttpResponse* response)
{
    if (m_delegate == nullptr) {
        return;
    }
    completeBinaryRequest(
        response, "CommonHttpBinary onHttpRequestHandler is error",
        [this](eng::HttpRequest* request, eng::HttpResponse* answer, int statusCode, bool succeeded,
               unsigned char* bytes, long length) {
            m_delegate->onHttpBinaryRequestCompleted(request, answer, statusCode, succeeded, bytes, length);
        });
}

} // namespace corvane
