#include "common/native/PushNotification.h"

#include "common/native/PushNotificationJni.h"

namespace corvane {

PushNotification* PushNotification::getInstance()
{
    static PushNotification* instance = new PushNotification();
    return instance;
}

void PushNotification::registerPushNotification() { PushNotificationJni::getInstance()->registerPushNotification(); }

std::string PushNotification::getPushToken() { return PushNotificationJni::getInstance()->getPushToken(); }

void PushNotification::onSuccessRegisterPushNotification(const std::string&) {}

void PushNotification::onFailedRegisterPushNotification() {}

} // namespace corvane
