#pragma once

#include "common/http/CommonHttpJson.h"

#include <string>
#include <vector>

namespace velkaris {

// A POST to the web API root's "kanvo_debug/appliget" with the library's
// two header lines only. Nothing sends it.
class HttpJsonDebugAppliGet : public corvane::CommonHttpJson {
public:
    // Autoreleased; null when init fails.
    static HttpJsonDebugAppliGet* create();

    HttpJsonDebugAppliGet();
    ~HttpJsonDebugAppliGet() override;
    bool init() override;
    std::vector<std::string> getRequestHeaders() override;

    // The answer goes to the delegate set beforehand.
    void execute(const std::string& key, const std::string& json, const std::string& tag);
};

} // namespace velkaris
