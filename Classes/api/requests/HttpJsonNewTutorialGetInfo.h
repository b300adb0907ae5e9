/*
 * Asks for the tutorial progress under a fixed path and reads it back as one integer.
 */
#pragma once

#include "api/requests/VelkarisHttpDataNormalResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "tutorial/get_info": the player's tutorial progress. No parameters.

class HttpDataNewTutorialGetInfoRequest : public VelkarisHttpDataRequest {
public:
    std::string getPath() override { return "tutorial/get_info"; }
};

class HttpDataNewTutorialGetInfoNormalResponse : public VelkarisHttpDataNormalResponse {
public:
    // A missing key also reads as 0, so the value alone cannot tell progress 0 from an answer
    // without the field.
    int getTutorialProgress() const { return getInteger("tutorial_progress"); }
};

class HttpJsonNewTutorialGetInfo
    : public VelkarisHttpEndpoint<HttpJsonNewTutorialGetInfo, HttpDataNewTutorialGetInfoRequest> {};

} // namespace velkaris
