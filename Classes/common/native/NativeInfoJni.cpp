#include "common/native/NativeInfoJni.h"

namespace corvane {

namespace {

const char* const kClassName = "AppLibrary";

} // namespace

NativeInfoJni* NativeInfoJni::getInstance()
{
    static NativeInfoJni* instance = new NativeInfoJni();
    return instance;
}

std::string NativeInfoJni::getCarrierName() const { return run(kClassName, "getCarrierName", {}); }
std::string NativeInfoJni::getAppVersion() const { return run(kClassName, "getAppVersion", {}); }
std::string NativeInfoJni::getBuildVersion() const { return std::string(); }
std::string NativeInfoJni::getOsSystemVersion() const { return run(kClassName, "getOsSystemVersion", {}); }
std::string NativeInfoJni::getDeviceModel() const { return run(kClassName, "getDeviceModel", {}); }
std::string NativeInfoJni::getSystemNameVersion() const { return run(kClassName, "getSystemNameVersion", {}); }
std::string NativeInfoJni::getPlatform() const { return run(kClassName, "getPlatform", {}); }
std::string NativeInfoJni::isNetworkConnection() const { return run(kClassName, "isNetworkConnection", {}); }
std::string NativeInfoJni::getTimestamp() const { return run(kClassName, "getTimestamp", {}); }
std::string NativeInfoJni::getUiid() const { return run(kClassName, "getUiid", {}); }

std::string NativeInfoJni::getHashKey(const std::string& a, const std::string& b) const
{
    return run(kClassName, "getHashKey", {a, b});
}

std::string NativeInfoJni::getNewUiid() const { return run(kClassName, "getNewUiid", {}); }

std::string NativeInfoJni::getNewHashKey(const std::string& a, const std::string& b) const
{
    return run(kClassName, "getNewHashKey", {a, b});
}

std::string NativeInfoJni::getKindleFlag() const { return run(kClassName, "getKindleFlag", {}); }

} // namespace corvane
