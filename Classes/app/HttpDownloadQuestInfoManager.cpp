#include "app/HttpDownloadQuestInfoManager.h"

#include "api/SingletonUserCache.h"
#include "store/QuestInfoSettingManager.h"

namespace velkaris {

HttpDownloadQuestInfoManager* HttpDownloadQuestInfoManager::getInstance()
{
    static HttpDownloadQuestInfoManager* instance = new HttpDownloadQuestInfoManager();
    return instance;
}

void HttpDownloadQuestInfoManager::onHttpJsonRequestCompleted(eng::HttpRequest*, eng::HttpResponse*, int statusCode,
                                                              bool succeeded, std::string json, eng::Ref*)
{
    if (!succeeded) {
        fail(statusCode);
        return;
    }
    HttpDataDownloadQuestInfoArrayResponse response;
    response.init(json);
    if (response.getDictsSize() >= 1) {
        keep(json);
        QuestInfoSettingManager::getInstance()->init(json);
        SingletonUserCache* cache = SingletonUserCache::getInstance();
        cache->setJsonQuestInfoString(json);
        cache->setJsonQuestInfoLastVersionNo(0);
    }
    m_finished = true;
}

} // namespace velkaris
