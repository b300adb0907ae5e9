#pragma once

#include <string>

namespace corvane {

// The platform-neutral push registration. The token is kept by the platform
// and read again on every getPushToken.
class PushNotification {
public:
    // The process-wide instance, created on first use.
    static PushNotification* getInstance();

    void registerPushNotification();
    std::string getPushToken();

    // Called by no platform here; they do nothing.
    void onSuccessRegisterPushNotification(const std::string& token);
    void onFailedRegisterPushNotification();

private:
    PushNotification() = default;
};

} // namespace corvane
