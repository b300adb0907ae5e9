#include "common/native/MsgPack.h"

#include "common/native/MsgPackJni.h"

namespace corvane {

void MsgPack::transPackData(const std::string& json, unsigned char*& bytes, uint32_t& length)
{
    MsgPackJni::getInstance()->transPackData(json, bytes, length);
}

void MsgPack::transPackData(const std::string&, std::string&, int32_t&) {}

} // namespace corvane
