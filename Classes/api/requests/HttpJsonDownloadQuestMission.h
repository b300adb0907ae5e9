#pragma once

#include "api/requests/VelkarisHttpDataArrayResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/mission": the mission master list.

// "last_version_no" is always "0", so the server sends the whole list.
class HttpDataDownloadQuestMissionRequest : public VelkarisHttpDataRequest {
public:
    void init()
    {
        VelkarisHttpDataRequest::init();
        setText("last_version_no", "0");
    }
    std::string getPath() override { return "newquest/mission"; }
};

// The caller keeps the answer's text as the mission master rows.
class HttpDataDownloadQuestMissionArrayResponse : public VelkarisHttpDataArrayResponse {
public:
    int getLastVersionNo(int i) const { return getInteger(i, "last_version_no"); }
};

class HttpJsonDownloadQuestMission
    : public VelkarisHttpEndpoint<HttpJsonDownloadQuestMission, HttpDataDownloadQuestMissionRequest> {};

} // namespace velkaris
