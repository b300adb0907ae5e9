#pragma once

#include "api/requests/VelkarisHttpJson.h"

#include <string>
#include <vector>

namespace velkaris {

// The direct URL tool's request: the fixed parameter of
// HttpDataDebugUrlDirectRequest posted to any address, with the device
// headers and no key field.
class HttpJsonDebugUrlDirect : public VelkarisHttpJson {
public:
    // Autoreleased; null when init fails.
    static HttpJsonDebugUrlDirect* create();

    HttpJsonDebugUrlDirect();
    ~HttpJsonDebugUrlDirect() override;
    bool init() override;
    std::vector<std::string> getRequestHeaders() override;

    // The answer goes to the delegate set beforehand.
    void execute(const std::string& tag, const std::string& url);
};

} // namespace velkaris
