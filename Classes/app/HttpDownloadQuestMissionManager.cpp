#include "app/HttpDownloadQuestMissionManager.h"

#include "api/SingletonUserCache.h"
#include "store/QuestMissionSettingManager.h"

namespace velkaris {

HttpDownloadQuestMissionManager* HttpDownloadQuestMissionManager::getInstance()
{
    static HttpDownloadQuestMissionManager* instance = new HttpDownloadQuestMissionManager();
    return instance;
}

void HttpDownloadQuestMissionManager::onHttpJsonRequestCompleted(eng::HttpRequest*, eng::HttpResponse*,
                                                                 int statusCode, bool succeeded, std::string json,
                                                                 eng::Ref*)
{
    if (!succeeded) {
        fail(statusCode);
        return;
    }
    HttpDataDownloadQuestMissionArrayResponse response;
    response.init(json);
    if (response.getDictsSize() >= 1) {
        QuestMissionSettingManager::getInstance()->init(json);
        SingletonUserCache* cache = SingletonUserCache::getInstance();
        cache->setJsonQuestMissionString(json);
        cache->setJsonQuestMissionLastVersionNo(0);
        keep(json);
    }
    m_finished = true;
}

} // namespace velkaris
