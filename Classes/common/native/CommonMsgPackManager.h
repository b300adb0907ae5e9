#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// JSON text to MessagePack bytes through the platform. The MessagePack
// transport sends JSON text and does not use it. Main thread only.
class CommonMsgPackManager {
public:
    // The process-wide instance, created on first use.
    static CommonMsgPackManager* getInstance();

    // Stores the flag (nothing reads it); returns true.
    bool init(bool flag);

    // On success bytes points to a new buffer of length bytes (the caller
    // frees it with delete[]); otherwise both are left as they were.
    void transPackData(const std::string& json, unsigned char*& bytes, uint32_t& length);
    // Does nothing: text and length keep their values.
    void transPackData(const std::string& json, std::string& text, int32_t& length);

private:
    CommonMsgPackManager() = default;

    bool m_init = false;
};

} // namespace corvane
