#pragma once

#include "common/native/CommonJni.h"

#include <cstdint>
#include <string>

namespace corvane {

// JSON text to MessagePack bytes on the Java side (transPackData of AppLibrary).
class MsgPackJni : public CommonJni {
public:
    static MsgPackJni* getInstance();

    // On success bytes points to a new buffer of length bytes (the caller
    // frees it with delete[]); otherwise both are left as they were.
    void transPackData(const std::string& json, unsigned char*& bytes, uint32_t& length) const;

private:
    MsgPackJni() = default;
};

} // namespace corvane
