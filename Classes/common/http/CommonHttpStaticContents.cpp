#include "common/http/CommonHttpStaticContents.h"

#include "common/http/CommonHttpStaticContentsDelegate.h"
#include "common/native/CommonNativeInfoManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/util/StringUtils.h"
#include "platform/engine/base/Logging.h"

namespace corvane {

CommonHttpStaticContents* CommonHttpStaticContents::create()
{
    return eng::createObject<CommonHttpStaticContents>();
}

CommonHttpStaticContents::CommonHttpStaticContents() : m_delegate(nullptr) {}

CommonHttpStaticContents::~CommonHttpStaticContents() = default;

bool CommonHttpStaticContents::init()
{
    return CommonBaseHttp::init();
}

eng::HttpRequest::Type CommonHttpStaticContents::getHttpRequestType()
{
    return eng::HttpRequest::Type::GET;
}

std::vector<std::string> CommonHttpStaticContents::getRequestHeaders()
{
    CommonNativeInfoManager* info = CommonNativeInfoManager::getInstance();
    const CommonConfigManager* config = CommonConfigManager::getInstance();
    const std::string uiid = info->getUiid();
    const std::string timestamp = info->getTimestamp();
    std::vector<std::string> headers = {
        "Content-Type: application/x-www-form-urlencoded",
        "Uiid: " + uiid,
        "Timestamp: " + timestamp,
        "Uiid-Hash: " + info->getHashKey(uiid, timestamp),
        "User-Agent: " + config->getUserAgentAppName() + "/" + config->getAppVersion(),
    };
    if (config->getKindleFlag()) {
        headers.push_back("X-Kindle: 1");
    } else {
        const std::string newUiid = info->getNewUiid();
        headers.push_back("New-Uiid: " + newUiid);
        headers.push_back("New-Uiid-Hash: " + info->getNewHashKey(newUiid, timestamp));
    }
    return headers;
}

void CommonHttpStaticContents::setDelegate(CommonHttpStaticContentsDelegate* delegate)
{
    m_delegate = delegate;
}

void CommonHttpStaticContents::execute(std::string url, std::string /*key*/, std::string json, std::string tag)
{
    eng::log("Http Request URL: %s", url.c_str());
    eng::log("Http Request Json: %s", StringUtils::getLogExcerpt(json).c_str());
    sendRequest(url, tag, getRequestHeaders(), std::string(), kConnectTimeout, kReadTimeout,
                [this](eng::HttpClient* client, eng::HttpResponse* response) {
                    onHttpRequestHandler(client, response);
                });
}

void CommonHttpStaticContents::onHttpRequestHandler(eng::HttpClient* /*client*/, eng::HttpResponse* response)
{
    if (m_delegate == nullptr) {
        return;
    }
    completeBinaryRequest(
        response, "CommonHttpStaticContents onHttpRequestHandler is error",
        [this](eng::HttpRequest* request, eng::HttpResponse* answer, int statusCode, bool succeeded,
               unsigned char* bytes, long length) {
            m_delegate->onHttpStaticContentsRequestCompleted(request, answer, statusCode, succeeded, bytes, length);
        });
}

} // namespace corvane
