#include "app/NativeConfigManager.h"

#include "common/store/CommonConfigManager.h"

namespace velkaris {

NativeConfigManager* NativeConfigManager::getInstance()
{
    static NativeConfigManager* instance = new NativeConfigManager();
    return instance;
}

std::string NativeConfigManager::getWebRootUrl() const
{
    return corvane::CommonConfigManager::getInstance()->getWebApiRootUrl();
}

} // namespace velkaris
