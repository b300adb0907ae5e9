#include "common/http/CommonBaseHttp.h"

#include "common/http/CommonHttpDataForceUpdateNormalResponse.h"
#include "common/native/CommonNativeInfoManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/util/CryptoUtils.h"
#include "common/util/ImageUtils.h"
#include "common/util/JsonUtils.h"
#include "common/util/StringUtils.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/base/Ref.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpResponse.h"

#include <cctype>
#include <cstring>
#include <utility>

namespace corvane {

CommonBaseHttp::CommonBaseHttp() = default;

CommonBaseHttp::~CommonBaseHttp() = default;

bool CommonBaseHttp::init()
{
    // A transport has nothing to show: no texture, just a node.
    return eng::Node::init();
}

eng::HttpRequest::Type CommonBaseHttp::getHttpRequestType()
{
    return eng::HttpRequest::Type::GET;
}

std::string CommonBaseHttp::getRequestData(const std::string& json, const std::string& key)
{
    const std::string signedJson = json.empty() ? "{}" : json;
    std::string body = "json_data=" + CryptoUtils::urlEncode(signedJson);
    if (!key.empty()) {
        body += "&key=" + key;
    }
    body += "&signature=" + CryptoUtils::sha1Corvane(signedJson);
    return body;
}

bool CommonBaseHttp::validate(eng::HttpRequest* request, eng::HttpResponse* response)
{
    const long code = response != nullptr ? response->getResponseCode() : 0;
    eng::log("Http Request Url: %s status code: %ld tag: %s", request != nullptr ? request->getUrl() : "", code,
             request != nullptr ? request->getTag() : "");
    if (!responseCodeCheck(static_cast<int>(code))) {
        return false;
    }
    return response != nullptr && response->isSucceed();
}

bool CommonBaseHttp::responseCodeCheck(int code)
{
    if ((code >= 200 && code <= 207) || code == 209 || code == 210) {
        return true;
    }
    eng::log("Error code[%d]", code);
    return false;
}

bool CommonBaseHttp::isWebUrl(const std::string& url)
{
    // Schemes are case-insensitive; what follows "//" must be a host.
    std::string scheme;
    for (const char c : url.substr(0, url.find(':'))) {
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if ((scheme != "http" && scheme != "https") || url.compare(scheme.size(), 3, "://") != 0) {
        return false;
    }
    const std::string::size_type hostStart = scheme.size() + 3;
    if (url.size() <= hostStart || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#') {
        return false;
    }
    for (const char ch : url) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c <= ' ' || c == 0x7f || c == '\\') {
            return false;
        }
    }
    return true;
}

void CommonBaseHttp::sendRequest(const std::string& url, const std::string& tag,
                                 const std::vector<std::string>& headers, const std::string& data,
                                 int connectTimeout, int readTimeout, eng::HttpRequest::Callback handler,
                                 bool attachDataOnGet)
{
    eng::HttpRequest* request = new eng::HttpRequest();
    request->setHeaders(headers);
    request->setUrl(url);
    request->setRequestType(getHttpRequestType());
    request->setTag(tag);
    request->setResponseCallback(this, std::move(handler));
    if (request->getRequestType() == eng::HttpRequest::Type::POST || attachDataOnGet) {
        request->setRequestData(data.c_str(), std::strlen(data.c_str()));
    }
    eng::HttpClient* client = eng::HttpClient::getInstance();
    client->setTimeoutForConnect(connectTimeout);
    client->setTimeoutForRead(readTimeout);
    client->send(request);
    request->release();
}

std::vector<std::string> CommonBaseHttp::getFormRequestHeaders() const
{
    const CommonConfigManager* config = CommonConfigManager::getInstance();
    return {
        "Content-Type: application/x-www-form-urlencoded",
        "User-Agent: " + config->getUserAgentAppName() + "/" + config->getAppVersion() + " ("
            + CommonNativeInfoManager::getInstance()->getSystemNameVersion() + ")",
    };
}

std::string CommonBaseHttp::getResponseBody(eng::HttpResponse* response)
{
    if (response == nullptr) {
        return std::string();
    }
    const std::vector<char>* data = response->getResponseData();
    return std::string(data->begin(), data->end());
}

std::string CommonBaseHttp::getLoggedResponseJson(eng::HttpResponse* response)
{
    const std::string json = getResponseBody(response);
    eng::log("Http Response Json: %s (%zu bytes)", StringUtils::getExcerpt(json, StringUtils::kLoggedBytes).c_str(),
             json.size());
    return json;
}

void CommonBaseHttp::completeJsonRequest(eng::HttpResponse* response,
                                         const std::function<void(const std::string&)>& onForceUpdateUrl,
                                         const JsonCompletion& deliver)
{
    eng::HttpRequest* request = response != nullptr ? response->getHttpRequest() : nullptr;
    const int statusCode = response != nullptr ? static_cast<int>(response->getResponseCode()) : 0;
    if (validate(request, response)) {
        const std::string json = getLoggedResponseJson(response);
        eng::Ref* parsed = json.empty() ? nullptr : JsonUtils::parseToObject(json);
        deliver(request, response, statusCode, true, json, parsed);
        // The tree is lent for the call; a delegate that keeps it retained it.
        if (parsed != nullptr) {
            parsed->release();
        }
        return;
    }
    if (statusCode == 412) {
        eng::log("Http network is force update");
        std::string url;
        if (readForceUpdateUrl(getLoggedResponseJson(response), &url)) {
            onForceUpdateUrl(url);
        }
    }
    deliver(request, response, statusCode, false, "", nullptr);
}

void CommonBaseHttp::completeBinaryRequest(eng::HttpResponse* response, const char* failureLine,
                                           const BinaryCompletion& deliver)
{
    eng::HttpRequest* request = response != nullptr ? response->getHttpRequest() : nullptr;
    const int statusCode = response != nullptr ? static_cast<int>(response->getResponseCode()) : 0;
    if (validate(request, response)) {
        unsigned char* bytes = nullptr;
        long length = 0;
        ImageUtils::parseResponseBufferToBinary(response->getResponseData(), bytes, length);
        deliver(request, response, statusCode, true, bytes, length);
        return;
    }
    eng::log("%s", failureLine);
    deliver(request, response, statusCode, false, nullptr, 0);
}

bool CommonBaseHttp::readForceUpdateUrl(const std::string& body, std::string* url)
{
    url->clear();
    if (body.empty()) {
        return false;
    }
    CommonHttpDataForceUpdateNormalResponse forceUpdate;
    forceUpdate.init(body);
    const std::string named = forceUpdate.getUrl();
    if (named.empty()) {
        return false;
    }
    if (isWebUrl(named)) {
        *url = named;
    } else {
        eng::log("Http network force update url is not a web address, dropped: %s",
                 StringUtils::getLogExcerpt(named).c_str());
    }
    return true;
}

} // namespace corvane
