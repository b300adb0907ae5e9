#pragma once

#include "common/native/CommonJni.h"

#include <string>

namespace corvane {

// Device facts, identifiers and their hash keys from AppLibrary; every
// answer is passed on unchanged (the empty text when the class is missing).
class NativeInfoJni : public CommonJni {
public:
    static NativeInfoJni* getInstance();

    std::string getCarrierName() const;
    std::string getAppVersion() const;
    // The empty text; Java is not asked.
    std::string getBuildVersion() const;
    std::string getOsSystemVersion() const;
    std::string getDeviceModel() const;
    std::string getSystemNameVersion() const;
    std::string getPlatform() const;
    // "1" when a network connection exists.
    std::string isNetworkConnection() const;
    std::string getTimestamp() const;
    std::string getUiid() const;
    // The hash key of identifier a and timestamp b, as Java computes it.
    std::string getHashKey(const std::string& a, const std::string& b) const;
    std::string getNewUiid() const;
    std::string getNewHashKey(const std::string& a, const std::string& b) const;
    std::string getKindleFlag() const;

private:
    NativeInfoJni() = default;
};

} // namespace corvane
