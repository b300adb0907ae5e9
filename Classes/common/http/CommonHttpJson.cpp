#include "common/http/CommonHttpJson.h"

#include "common/http/CommonHttpJsonDelegate.h"
#include "common/store/SingletonCommonCache.h"
#include "common/util/JsonUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/http/HttpResponse.h"

namespace corvane {

CommonHttpJson::CommonHttpJson() : m_delegate(nullptr) {}

CommonHttpJson::~CommonHttpJson() = default;

bool CommonHttpJson::init()
{
    return CommonBaseHttp::init();
}

eng::HttpRequest::Type CommonHttpJson::getHttpRequestType()
{
    return eng::HttpRequest::Type::POST;
}

std::vector<std::string> CommonHttpJson::getRequestHeaders()
{
    return getFormRequestHeaders();
}

void CommonHttpJson::setDelegate(CommonHttpJsonDelegate* delegate)
{
    m_delegate = delegate;
}

void CommonHttpJson::execute(const std::string& url, const std::string& key, const std::string& json,
                             const std::string& tag)
{
    eng::log("Http Request URL: %s", url.c_str());
    eng::log("Http Request Json: %s", json.c_str());
    const std::string body = getRequestData(json, key);
    sendRequest(url, tag, getRequestHeaders(), body, kConnectTimeout, kReadTimeout,
                [this](eng::HttpClient* client, eng::HttpResponse* response) {
                    onHttpRequestHandler(client, response);
                });
}

std::string CommonHttpJson::getResponseJson(eng::HttpResponse* response)
{
    const std::string json = getResponseBody(response);
    eng::log("Http Response Json: %s", json.c_str());
    return json;
}

void CommonHttpJson::onHttpRequestHandler(eng::HttpClient* /*client*/, eng::HttpResponse* response)
{
    if (m_delegate == nullptr) {
        return;
    }
    eng::HttpRequest* request = response != nullptr ? response->getHttpRequest() : nullptr;
    const int statusCode = response != nullptr ? static_cast<int>(response->getResponseCode()) : 0;
    if (validate(request, response)) {
        const std::string json = getResponseJson(response);
        eng::Ref* parsed = json.empty() ? nullptr : JsonUtils::parseToObject(json);
        m_delegate->onHttpJsonRequestCompleted(request, response, statusCode, true, json, parsed);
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
            SingletonCommonCache::getInstance()->setForceUpdateUrl(url);
        }
    }
    m_delegate->onHttpJsonRequestCompleted(request, response, statusCode, false, "", nullptr);
}

} // namespace corvane
