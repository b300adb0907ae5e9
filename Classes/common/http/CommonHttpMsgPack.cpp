#include "common/http/CommonHttpMsgPack.h"

#include "common/http/CommonHttpMsgPackDelegate.h"
#include "common/native/CommonBrowserManager.h"
#include "common/util/CryptoUtils.h"
#include "common/util/JsonUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/http/HttpResponse.h"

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
    eng::log("Http Request Json: %s", json.c_str());
    const std::string body = getRequestData("", "") + "&mp=" + CryptoUtils::urlEncode(json);
    sendRequest(url, tag, getRequestHeaders(), body, kConnectTimeout, kReadTimeout,
                [this](eng::HttpClient* client, eng::HttpResponse* response) {
                    onHttpRequestHandler(client, response);
                });
}

std::string CommonHttpMsgPack::getResponseJson(eng::HttpResponse* response)
{
    const std::string json = getResponseBody(response);
    eng::log("Http Response Json: %s", json.c_str());
    return json;
}

void CommonHttpMsgPack::onHttpRequestHandler(eng::HttpClient* /*client*/, eng::HttpResponse* response)
{
    if (m_delegate == nullptr) {
        return;
    }
    eng::HttpRequest* request = response != nullptr ? response->getHttpRequest() : nullptr;
    const int statusCode = response != nullptr ? static_cast<int>(response->getResponseCode()) : 0;
    if (validate(request, response)) {
        const std::string json = getResponseJson(response);
        eng::Ref* parsed = json.empty() ? nullptr : JsonUtils::parseToObject(json);
        m_delegate->onHttpMsgPackRequestCompleted(request, response, statusCode, true, json, parsed);
        // The tree is lent for the call; a delegate that keeps it retained it.
        if (parsed != nullptr) {
            parsed->release();
        }
        return;
    }
    if (statusCode == 412) {
        eng::log("Http network is force update");
        const std::string url = getForceUpdateUrl(getResponseJson(response));
        if (!url.empty()) {
            CommonBrowserManager::getInstance()->launchUrl(url);
        }
    }
    m_delegate->onHttpMsgPackRequestCompleted(request, response, statusCode, false, "", nullptr);
}

} // namespace corvane
