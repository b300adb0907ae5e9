#pragma once

#include "common/http/CommonHttpJson.h"

#include <string>
#include <vector>

namespace velkaris {

// A signed form POST to the developer build's JSON test endpoint (a
// setting: by default the game server root's "debug/json_test", which the
// local stand-in answers), with the library's two header lines only.
class HttpJsonDebugInfo : public corvane::CommonHttpJson {
public:
    // Autoreleased; null when init fails.
    static HttpJsonDebugInfo* create();

    HttpJsonDebugInfo();
    ~HttpJsonDebugInfo() override;
    bool init() override;
    std::vector<std::string> getRequestHeaders() override;

    // The answer goes to the delegate set beforehand.
    void execute(const std::string& key, const std::string& json, const std::string& tag);
};

} // namespace velkaris
