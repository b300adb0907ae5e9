#include "common/http/CommonHttpJson.h"

#include "common/http/CommonHttpJsonDelegate.h"
#include "common/store/SingletonCommonCache.h"
#include "common/util/StringUtils.h"
#include "platform/engine/base/Logging.h"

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
    eng::log("Http Request Json: %s", StringUtils::getLogExcerpt(json).c_str());
    const std::string body = getRequestData(json, key);
    sendRequest(url, tag, getRequestHeaders(), body, kConnectTimeout, kReadTimeout,
                [this](eng::HttpClient* client, eng::HttpResponse* response) {
                    onHttpRequestHandler(client, response);
                });
}

std::string CommonHttpJson::getResponseJson(eng::HttpResponse* response)
{
    return getLoggedResponseJson(response);
}

void CommonHttpJson::onHttpRequestHandler(eng::HttpClient* /*client*/, eng::HttpResponse* response)
{
    if (m_delegate == nullptr) {
        return;
    }
    completeJsonRequest(
        response,
        // The force-update dialog reads the address from the common cache;
        // "" clears it, so the button opens nothing the server no longer names.
        [](const std::string& url) { SingletonCommonCache::getInstance()->setForceUpdateUrl(url); },
        [this](eng::HttpRequest* request, eng::HttpResponse* answer, int statusCode, bool succeeded, std::string json,
               eng::Ref* parsed) {
            m_delegate->onHttpJsonRequestCompleted(request, answer, statusCode, succeeded, json, parsed);
        });
}

} // namespace corvane
