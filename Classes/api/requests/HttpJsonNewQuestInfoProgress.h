#pragma once

#include "api/requests/VelkarisHttpDataArrayResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/progress": the player's progress on the quests of one mission.

// "mission_id": the mission the quest list shows.
class HttpDataNewQuestInfoProgressRequest : public VelkarisHttpDataRequest {
public:
    HttpDataNewQuestInfoProgressRequest() = default;
    // Logs "HttpDataNewQuestInfoProgressRequest destructor".
    ~HttpDataNewQuestInfoProgressRequest();
    void init(int missionId)
    {
        VelkarisHttpDataRequest::init();
        setInteger("mission_id", missionId);
    }
    std::string getPath() override { return "newquest/progress"; }
};

// One row per quest of the mission.
class HttpDataNewQuestInfoProgressArrayResponse : public VelkarisHttpDataArrayResponse {
public:
    // Matched against the quest master rows.
    int getQuestId(int i) const { return getInteger(i, "quest_id"); }
    // 1: the quest is listed.
    int getVisibleFlag(int i) const { return getInteger(i, "visible_flag"); }
    int getProgressType(int i) const { return getInteger(i, "progress_type"); }
    // Below 1: the row is shown grey.
    int getVitalityFlag(int i) const { return getInteger(i, "vitality_flag"); }
};

class HttpJsonNewQuestInfoProgress
    : public VelkarisHttpEndpoint<HttpJsonNewQuestInfoProgress, HttpDataNewQuestInfoProgressRequest> {};

} // namespace velkaris
