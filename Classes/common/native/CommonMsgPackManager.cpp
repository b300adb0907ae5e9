#include "common/native/CommonMsgPackManager.h"

#include "common/native/MsgPack.h"

namespace corvane {

CommonMsgPackManager* CommonMsgPackManager::getInstance()
{
    static CommonMsgPackManager* instance = new CommonMsgPackManager();
    return instance;
}

bool CommonMsgPackManager::init(bool flag)
{
    m_init = flag;
    return true;
}

void CommonMsgPackManager::transPackData(const std::string& json, unsigned char*& bytes, uint32_t& length)
{
    MsgPack::transPackData(json, bytes, length);
}

void CommonMsgPackManager::transPackData(const std::string& json, std::string& text, int32_t& length)
{
    MsgPack::transPackData(json, text, length);
}

} // namespace corvane
