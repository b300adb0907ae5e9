#include "common/native/CommonPushNotificationManager.h"

#include "common/native/PushNotification.h"

namespace corvane {

CommonPushNotificationManager* CommonPushNotificationManager::getInstance()
{
    static CommonPushNotificationManager* instance = new CommonPushNotificationManager();
    return instance;
}

bool CommonPushNotificationManager::init(bool flag)
{
    m_init = flag;
    return true;
}

void CommonPushNotificationManager::registerPushNotification()
{
    PushNotification::getInstance()->registerPushNotification();
}

std::string CommonPushNotificationManager::getPushToken() { return PushNotification::getInstance()->getPushToken(); }

} // namespace corvane
