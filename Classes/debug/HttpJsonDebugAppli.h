#pragma once

#include "api/requests/VelkarisHttpJson.h"

#include <string>
#include <vector>

namespace velkaris {

// A POST to the web API root's "kanvo_debug/appli" with the device headers.
class HttpJsonDebugAppli : public VelkarisHttpJson {
public:
    // Autoreleased; null when init fails.
    static HttpJsonDebugAppli* create();

    HttpJsonDebugAppli();
    ~HttpJsonDebugAppli() override;
    bool init() override;
    std::vector<std::string> getRequestHeaders() override;

    // The answer goes to the delegate set beforehand.
    void execute(const std::string& key, const std::string& json, const std::string& tag);
};

} // namespace velkaris
