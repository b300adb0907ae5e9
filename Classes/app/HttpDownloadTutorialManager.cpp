#include "app/HttpDownloadTutorialManager.h"

#include "api/SingletonUserCache.h"

namespace velkaris {

HttpDownloadTutorialManager* HttpDownloadTutorialManager::getInstance()
{
    static HttpDownloadTutorialManager* instance = new HttpDownloadTutorialManager();
    return instance;
}

void HttpDownloadTutorialManager::onHttpJsonRequestCompleted(eng::HttpRequest*, eng::HttpResponse*, int statusCode,
                                                             bool, std::string json, eng::Ref*)
{
    HttpDataNewTutorialGetInfoNormalResponse response;
    response.init(json);
    if (response.getDictionary() == nullptr) {
        fail(statusCode);
        return;
    }
    SingletonUserCache::getInstance()->setTutorialCompleteFlag(response.getTutorialProgress());
    keep(json);
    m_finished = true;
}

} // namespace velkaris
