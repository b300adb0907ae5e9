#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// The platform-neutral MessagePack conversion.
class MsgPack {
public:
    // See MsgPackJni::transPackData.
    static void transPackData(const std::string& json, unsigned char*& bytes, uint32_t& length);
    // Does nothing on this platform: text and length keep their values.
    static void transPackData(const std::string& json, std::string& text, int32_t& length);

    MsgPack() = delete;
};

} // namespace corvane
