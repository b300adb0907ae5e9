#pragma once

#include "common/http/CommonHttpMsgPack.h"

#include <string>
#include <vector>

namespace velkaris {

// The game's MessagePack client (the battle-record upload): the library's
// upload plus the device header lines, without the bar heights.
class VelkarisHttpMsgPack : public corvane::CommonHttpMsgPack {
public:
    // A new client, autoreleased; null when init fails.
    static VelkarisHttpMsgPack* create();

    VelkarisHttpMsgPack();
    ~VelkarisHttpMsgPack() override;

    // CommonHttpMsgPack::init().
    bool init() override;
    // POST.
    eng::HttpRequest::Type getHttpRequestType() override;
    // The library's two lines, then the device lines: eight lines.
    std::vector<std::string> getRequestHeaders() override;

    // Hands the four texts unchanged to CommonHttpMsgPack::execute.
    void execute(const std::string& url, const std::string& key, const std::string& json, const std::string& tag);
};

} // namespace velkaris
