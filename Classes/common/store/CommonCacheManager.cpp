#include "common/store/CommonCacheManager.h"

#include "platform/engine/KeyValueStore.h"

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

} // namespace corvane
