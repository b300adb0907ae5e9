#pragma once

#include "api/requests/VelkarisHttpDataRequest.h"

#include <string>

namespace velkaris {

// The direct URL tool's fixed parameter: "test_id" = "1".
class HttpDataDebugUrlDirectRequest : public VelkarisHttpDataRequest {
public:
    HttpDataDebugUrlDirectRequest();
    // Logs "HttpDataDebugUrlDirectRequest destructor".
    ~HttpDataDebugUrlDirectRequest();

    void init();
    // "kanvo_debug/appli_get"; the tool posts to the typed address instead.
    std::string getPath() override;
};

} // namespace velkaris
