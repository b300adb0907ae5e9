#include "common/store/CommonCacheManager.h"

#include "platform/engine/files/KeyValueStore.h"

namespace corvane {

bool CommonCacheManager::init()
{
    return true;
}

void CommonCacheManager::flush()
{
    getStore()->flush();
}

eng::KeyValueStore* CommonCacheManager::getStore()
{
    return eng::KeyValueStore::getInstance();
}

bool CommonCacheManager::initOnce(const std::string& isInitKey)
{
    if (!CommonCacheManager::init()) {
        return false;
    }
    if (getStore()->getIntegerForKey(isInitKey, 0) != 0) {
        return true;
    }
    clearAll();
    writeInteger(isInitKey, 1);
    return true;
}

void CommonCacheManager::writeString(const std::string& key, const std::string& value)
{
    getStore()->setStringForKey(key, value);
    flush();
}

void CommonCacheManager::writeInteger(const std::string& key, int value)
{
    getStore()->setIntegerForKey(key, value);
    flush();
}

void CommonCacheManager::writeFloat(const std::string& key, float value)
{
    getStore()->setFloatForKey(key, value);
    flush();
}

void CommonCacheManager::writeBool(const std::string& key, bool value)
{
    getStore()->setBoolForKey(key, value);
    flush();
}

int CommonCacheManager::defaultInteger() const
{
    return static_cast<int>(m_defaultNumber);
}

} // namespace corvane
