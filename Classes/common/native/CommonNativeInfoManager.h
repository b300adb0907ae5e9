#pragma once

#include <string>

namespace corvane {

// Where the rest of the system asks for device facts, identifiers, hash keys
// and the timestamp. Every call asks the Java side again: a caller that needs
// one timestamp for several headers reads it once. With the Java side missing
// every text is empty and isNetworkConnection is false. Main thread only.
class CommonNativeInfoManager {
public:
    // The process-wide instance, created on first use.
    static CommonNativeInfoManager* getInstance();

    // Stores the flag (nothing reads it); returns true.
    bool init(bool flag);

    std::string getCarrierName() const;
    std::string getAppVersion() const;
    // The empty text.
    std::string getBuildVersion() const;
    std::string getOsSystemVersion() const;
    std::string getDeviceModel() const;
    // For the User-Agent line, e.g. "Android 13".
    std::string getSystemNameVersion() const;
    std::string getPlatform() const;
    // True exactly when the Java side answers "1".
    bool isNetworkConnection() const;
    std::string getTimestamp() const;
    // The device identifier.
    std::string getUiid() const;
    // The hash key of identifier a (getUiid) and timestamp b, passed on from Java.
    std::string getHashKey(const std::string& a, const std::string& b) const;
    // The new-style device identifier.
    std::string getNewUiid() const;
    // The hash key of identifier a (getNewUiid) and timestamp b.
    std::string getNewHashKey(const std::string& a, const std::string& b) const;
    // True without asking Java; the transports use the configuration's flag.
    bool getKindleFlag() const;

private:
    CommonNativeInfoManager() = default;

    bool m_init = false;
};

} // namespace corvane
