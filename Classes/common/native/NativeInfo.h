#pragma once

#include <string>

namespace corvane {

// The platform-neutral entry to the device facts; on Android every
// operation asks NativeInfoJni, so nothing is cached.
class NativeInfo {
public:
    static std::string getCarrierName();
    static std::string getAppVersion();
    // The empty text; Java is not asked.
    static std::string getBuildVersion();
    static std::string getOsSystemVersion();
    static std::string getDeviceModel();
    static std::string getSystemNameVersion();
    static std::string getPlatform();
    // True exactly when Java answers "1".
    static bool isNetworkConnection();
    static std::string getTimestamp();
    static std::string getUiid();
    // a is the identifier, b the timestamp.
    static std::string getHashKey(const std::string& a, const std::string& b);
    static std::string getNewUiid();
    static std::string getNewHashKey(const std::string& a, const std::string& b);
    // Java's answer text.
    static std::string getKindleFlag();

    NativeInfo() = delete;
};

} // namespace corvane
