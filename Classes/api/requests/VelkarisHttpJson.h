#pragma once

#include "common/http/CommonHttpJson.h"

#include <string>
#include <vector>

namespace velkaris {

// The game's JSON client: the library's signed form POST plus the device
// header lines. Base of every game server endpoint but the record upload.
class VelkarisHttpJson : public corvane::CommonHttpJson {
public:
    // A new client, autoreleased; null when init fails.
    static VelkarisHttpJson* create();

    VelkarisHttpJson();
    ~VelkarisHttpJson() override;

    // CommonHttpJson::init().
    bool init() override;
    // POST.
    eng::HttpRequest::Type getHttpRequestType() override;
    // The library's two lines, the device lines, then "header-size: " and
    // "footer-size: ": ten lines, read afresh for every request.
    std::vector<std::string> getRequestHeaders() override;

    // Hands the four texts unchanged to CommonHttpJson::execute.
    void execute(const std::string& url, const std::string& key, const std::string& json, const std::string& tag);
};

} // namespace velkaris
