#include "common/native/PushNotificationJni.h"

#include "common/store/CommonConfigManager.h"

namespace corvane {

namespace {

const char* const kClassName = "AppLibrary";

} // namespace

PushNotificationJni* PushNotificationJni::getInstance()
{
    static PushNotificationJni* instance = new PushNotificationJni();
    return instance;
}

void PushNotificationJni::registerPushNotification() const
{
    run(kClassName, "registerPushNotification", {CommonConfigManager::getInstance()->getGcmProjectNo()});
}

std::string PushNotificationJni::getPushToken() const { return run(kClassName, "getPushToken", {}); }

} // namespace corvane
