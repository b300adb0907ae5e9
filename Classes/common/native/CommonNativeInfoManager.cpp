#include "common/native/CommonNativeInfoManager.h"

#include "common/native/NativeInfo.h"

namespace corvane {

CommonNativeInfoManager* CommonNativeInfoManager::getInstance()
{
    static CommonNativeInfoManager* instance = new CommonNativeInfoManager();
    return instance;
}

bool CommonNativeInfoManager::init(bool flag)
{
    m_init = flag;
    return true;
}

std::string CommonNativeInfoManager::getCarrierName() const { return NativeInfo::getCarrierName(); }
std::string CommonNativeInfoManager::getAppVersion() const { return NativeInfo::getAppVersion(); }
std::string CommonNativeInfoManager::getBuildVersion() const { return NativeInfo::getBuildVersion(); }
std::string CommonNativeInfoManager::getOsSystemVersion() const { return NativeInfo::getOsSystemVersion(); }
std::string CommonNativeInfoManager::getDeviceModel() const { return NativeInfo::getDeviceModel(); }
std::string CommonNativeInfoManager::getSystemNameVersion() const { return NativeInfo::getSystemNameVersion(); }
std::string CommonNativeInfoManager::getPlatform() const { return NativeInfo::getPlatform(); }
bool CommonNativeInfoManager::isNetworkConnection() const { return NativeInfo::isNetworkConnection(); }
std::string CommonNativeInfoManager::getTimestamp() const { return NativeInfo::getTimestamp(); }
std::string CommonNativeInfoManager::getUiid() const { return NativeInfo::getUiid(); }

std::string CommonNativeInfoManager::getHashKey(const std::string& a, const std::string& b) const
{
    return NativeInfo::getHashKey(a, b);
}

std::string CommonNativeInfoManager::getNewUiid() const { return NativeInfo::getNewUiid(); }

std::string CommonNativeInfoManager::getNewHashKey(const std::string& a, const std::string& b) const
{
    return NativeInfo::getNewHashKey(a, b);
}

bool CommonNativeInfoManager::getKindleFlag() const { return true; }

} // namespace corvane
