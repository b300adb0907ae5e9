#pragma once

#include <string>

namespace corvane {

// Registers the app for push messages with the configuration's push project
// number and reads the push token; nothing is kept on the native side.
// Main thread only.
class CommonPushNotificationManager {
public:
    // The process-wide instance, created on first use.
    static CommonPushNotificationManager* getInstance();

    // Stores the flag (nothing reads it); returns true.
    bool init(bool flag);

    // Passes CommonConfigManager::getGcmProjectNo() ("0" at start-up).
    void registerPushNotification();
    // Asks the platform each time; empty before registration or without the
    // Java side. Keep it out of logs.
    std::string getPushToken();

private:
    CommonPushNotificationManager() = default;

    bool m_init = false;
};

} // namespace corvane
