#include "common/native/NativeInfo.h"

#include "common/native/NativeInfoJni.h"

namespace corvane {

std::string NativeInfo::getCarrierName() { return NativeInfoJni::getInstance()->getCarrierName(); }
std::string NativeInfo::getAppVersion() { return NativeInfoJni::getInstance()->getAppVersion(); }
std::string NativeInfo::getBuildVersion() { return NativeInfoJni::getInstance()->getBuildVersion(); }
std::string NativeInfo::getOsSystemVersion() { return NativeInfoJni::getInstance()->getOsSystemVersion(); }
std::string NativeInfo::getDeviceModel() { return NativeInfoJni::getInstance()->getDeviceModel(); }
std::string NativeInfo::getSystemNameVersion() { return NativeInfoJni::getInstance()->getSystemNameVersion(); }
std::string NativeInfo::getPlatform() { return NativeInfoJni::getInstance()->getPlatform(); }
bool NativeInfo::isNetworkConnection() { return NativeInfoJni::getInstance()->isNetworkConnection() == "1"; }
std::string NativeInfo::getTimestamp() { return NativeInfoJni::getInstance()->getTimestamp(); }
std::string NativeInfo::getUiid() { return NativeInfoJni::getInstance()->getUiid(); }

std::string NativeInfo::getHashKey(const std::string& a, const std::string& b)
{
    return NativeInfoJni::getInstance()->getHashKey(a, b);
}

std::string NativeInfo::getNewUiid() { return NativeInfoJni::getInstance()->getNewUiid(); }

std::string NativeInfo::getNewHashKey(const std::string& a, const std::string& b)
{
    return NativeInfoJni::getInstance()->getNewHashKey(a, b);
}

std::string NativeInfo::getKindleFlag() { return NativeInfoJni::getInstance()->getKindleFlag(); }

} // namespace corvane
