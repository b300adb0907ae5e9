#pragma once

#include "common/http/CommonHttpBinary.h"

#include <string>
#include <vector>

namespace velkaris {

// A placeholder picture of the size asked for, fetched from the developer
// build's placeholder-image service (a setting: by default the game server
// root's "debug/placeholder/", which the local stand-in answers): GET of the
// service root + width + "x" + height + ".png", without device headers.
class HttpImageDebugInfo : public corvane::CommonHttpBinary {
public:
    // Autoreleased; null when init fails.
    static HttpImageDebugInfo* create();

    HttpImageDebugInfo();
    ~HttpImageDebugInfo() override;
    bool init() override;
    // The binary request's one Content-Type line.
    std::vector<std::string> getRequestHeaders() override;

    // Decimal texts; empty until set.
    void setWidth(std::string width);
    void setHeight(std::string height);
    // The GET; the answer goes to the delegate set beforehand.
    void execute(std::string requestData, std::string tag);

private:
    std::string m_width;
    std::string m_height;
};

} // namespace velkaris
