#include "common/http/CommonHttpMsgPack.h"

#include "common/http/CommonHttpMsgPackDelegate.h"
#include "common/native/CommonBrowserManager.h"
#include "common/util/CryptoUtils.h"
#include "common/util/StringUtils.h"
#include "platform/engine/base/Logging.h"

namespace corvane {

CommonHttpMsgPack::CommonHttpMsgPack() : m_delegate(nullptr) {}

CommonHttpMsgPack::~CommonHttpMsgPack() = default;

bool CommonHttpMsgPack::init()
{
    return CommonBaseHttp::init();
}

eng::HttpRequest::Type CommonHttpMsgPack::getHttpRequestType()
{
    return eng::HttpRequest::Type::POST;
}

std::vector<std::string> CommonHttpMsgPack::getRequestHeaders()
{
    return getFormRequestHeaders();
}

void CommonHttpMsgPack::setDelegate(CommonHttpMsgPackDelegate* delegate)
{
    m_delegate = delegate;
}

void CommonHttpMsgPack::execute(const std::string& url, const std::string& /*key*/, const std::string& json,
                                const std::string& tag)
{
    eng::log("Http Request URL: %s", url.c_str());
    eng::log("Http Request Json: %s", StringUtils::getLogExcerpt(json).c_str());
    const std::string body = getRequestData("", "") + "&mp=" + CryptoUtils::urlEncode(json);
    sendRequest(url, tag, getRequestHeaders(), body, kConnectTimeout, kReadTimeout,
                [this](eng::HttpClient* client, eng::HttpResponse* response) {
                    onHttpRequestHandler(client, response);
                });
}

std::string CommonHttpMsgPack::getResponseJson(eng::HttpResponse* response)
{
    return getLoggedResponseJson(response);
}

void CommonHttpMsgPack::onHttpRequestHandler(eng::HttpClient* /*client*/, eng::HttpResponse* response)
{
    if (m_delegate == nullptr) {
        return;
    }
    completeJsonRequest(
        response,
        // The record upload sends the player to the update page at once.
        [](const std::string& url) {
            if (!url.empty()) {
                CommonBrowserManager::getInstance()->launchUrl(url);
            }
        },
        [this](eng::HttpRequest* request, eng::HttpResponse* answer, int statusCode, bool succeeded, std::string json,
               eng::Ref* parsed) {
            m_delegate->onHttpMsgPackRequestCompleted(request, answer, statusCode, succeeded, json, parsed);
        });
}

} // namespace corvane
