#pragma once

#include "api/requests/VelkarisHttpDataArrayResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/quest": the quest master list.

// "last_version_no" is always "0", so the server sends the whole list.
class HttpDataDownloadQuestInfoRequest : public VelkarisHttpDataRequest {
public:
    void init()
    {
        VelkarisHttpDataRequest::init();
        setText("last_version_no", "0");
    }
    std::string getPath() override { return "newquest/quest"; }
};

// No getters: the callers count the rows and keep the answer's text.
class HttpDataDownloadQuestInfoArrayResponse : public VelkarisHttpDataArrayResponse {};

class HttpJsonDownloadQuestInfo
    : public VelkarisHttpEndpoint<HttpJsonDownloadQuestInfo, HttpDataDownloadQuestInfoRequest> {};

} // namespace velkaris
