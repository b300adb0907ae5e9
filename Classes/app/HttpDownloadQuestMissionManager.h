#pragma once

#include "api/requests/HttpJsonDownloadQuestMission.h"
#include "app/HttpDownloadListManager.h"

namespace velkaris {

// The fourth start-up step: "newquest/mission". An answer with rows becomes
// the mission master data (QuestMissionSettingManager) and the user cache's
// mission text, version stored as 0; any successful answer finishes the step.
class HttpDownloadQuestMissionManager : public HttpDownloadListManager<HttpJsonDownloadQuestMission> {
public:
    static HttpDownloadQuestMissionManager* getInstance();

    void onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse* response, int statusCode,
                                    bool succeeded, std::string json, eng::Ref* parsed) override;

private:
    HttpDownloadQuestMissionManager() = default;
    ~HttpDownloadQuestMissionManager() = default;
};

} // namespace velkaris
