/*
 * Ties the fixed path of the tutorial's closing call to an answer that carries a single result
 * code.
 */
#pragma once

#include "api/requests/VelkarisHttpDataNormalResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "tutorial/end_tutorial": tells the server the tutorial is over. No
// parameters.

class HttpDataNewTutorialEndTutorialRequest : public VelkarisHttpDataRequest {
public:
    std::string getPath() override { return "tutorial/end_tutorial"; }
};

class HttpDataNewTutorialEndTutorialNormalResponse : public VelkarisHttpDataNormalResponse {
public:
    // 1: success.
    int getResultType() const { return getInteger("result_type"); }
};

// The class passes itself as the first template argument, so its endpoint base is a type no other
// endpoint shares.
class HttpJsonNewTutorialEndTutorial
    : public VelkarisHttpEndpoint<HttpJsonNewTutorialEndTutorial, HttpDataNewTutorialEndTutorialRequest> {};

} // namespace velkaris
