#include "common/native/MsgPackJni.h"

namespace corvane {

MsgPackJni* MsgPackJni::getInstance()
{
    static MsgPackJni* instance = new MsgPackJni();
    return instance;
}

void MsgPackJni::transPackData(const std::string& json, unsigned char*& bytes, uint32_t& length) const
{
    transMsgPack(json, bytes, length);
}

} // namespace corvane
