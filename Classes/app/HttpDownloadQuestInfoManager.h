#pragma once

#include "api/requests/HttpJsonDownloadQuestInfo.h"
#include "app/HttpDownloadListManager.h"

namespace velkaris {

// The fifth start-up step: "newquest/quest". An answer with rows becomes the
// quest master data (QuestInfoSettingManager) and the user cache's quest
// text, version stored as 0; any successful answer finishes the step.
class HttpDownloadQuestInfoManager : public HttpDownloadListManager<HttpJsonDownloadQuestInfo> {
public:
    static HttpDownloadQuestInfoManager* getInstance();

    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override;

private:
    HttpDownloadQuestInfoManager() = default;
    ~HttpDownloadQuestInfoManager() = default;
};

} // namespace velkaris
