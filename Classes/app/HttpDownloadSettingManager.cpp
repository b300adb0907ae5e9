#include "app/HttpDownloadSettingManager.h"

#include "app/HttpDownloadSettingManagerDelegate.h"
#include "common/store/CommonSettingManager.h"
#include "common/store/SingletonCommonCache.h"

namespace velkaris {

HttpDownloadSettingManager* HttpDownloadSettingManager::getInstance()
{
    static HttpDownloadSettingManager* instance = new HttpDownloadSettingManager();
    return instance;
}

void HttpDownloadSettingManager::onHttpJsonRequestCompleted(eng::HttpRequest*, eng::HttpResponse*, int statusCode,
                                                            bool succeeded, std::string json, eng::Ref*)
{
    if (!succeeded) {
        fail(statusCode);
        return;
    }
    HttpDataDownloadSettingNormalResponse response;
    response.init(json);
    if (eng::Dictionary* settings = response.getDictionary()) {
        corvane::CommonSettingManager::getInstance()->setDictionary(settings);
        corvane::SingletonCommonCache* cache = corvane::SingletonCommonCache::getInstance();
        cache->setJsonSettingString(json);
        if (m_delegate != nullptr) {
            m_delegate->onHttpJsonRequestCompletedDidFinished_HttpDownloadSettingManager(settings);
        }
        cache->setJsonSettingLastVersionNo(0);
        keep(json);
    }
    m_finished = true;
}

void HttpDownloadSettingManager::setDelegate(HttpDownloadSettingManagerDelegate* delegate) { m_delegate = delegate; }

HttpDownloadSettingManagerDelegate* HttpDownloadSettingManager::getDelegate() const { return m_delegate; }

} // namespace velkaris
