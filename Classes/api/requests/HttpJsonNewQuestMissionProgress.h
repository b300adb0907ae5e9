#pragma once

#include "api/requests/VelkarisHttpDataArrayResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/mission_progress": the player's progress on the missions of
// the quest map.

// "map_id": the quest map's id (QuestMapSettingManager).
class HttpDataNewQuestMissionProgressRequest : public VelkarisHttpDataRequest {
public:
    void init();
    std::string getPath() override { return "newquest/mission_progress"; }
};

// One row per mission of the map.
class HttpDataNewQuestMissionProgressArrayResponse : public VelkarisHttpDataArrayResponse {
public:
    // 1: the mission's spot is shown.
    int getVisibleFlag(int i) const { return getInteger(i, "visible_flag"); }
    // Matched against the mission master rows.
    int getMissionId(int i) const { return getInteger(i, "mission_id"); }
    // Text, unlike the quest progress: the map converts it to pick a marker.
    std::string getProgressType(int i) const { return getText(i, "progress_type"); }
};

class HttpJsonNewQuestMissionProgress
    : public VelkarisHttpEndpoint<HttpJsonNewQuestMissionProgress, HttpDataNewQuestMissionProgressRequest> {};

} // namespace velkaris
