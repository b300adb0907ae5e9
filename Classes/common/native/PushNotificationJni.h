#pragma once

#include "common/native/CommonJni.h"

#include <string>

namespace corvane {

// Push registration and token through AppLibrary.
class PushNotificationJni : public CommonJni {
public:
    static PushNotificationJni* getInstance();

    // Registers with the configuration's push project number (its answer is
    // not read).
    void registerPushNotification() const;
    // The token as Java has it now; empty when the Java side is missing.
    std::string getPushToken() const;

private:
    PushNotificationJni() = default;
};

} // namespace corvane
