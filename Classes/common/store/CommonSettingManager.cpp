/*
 * Holds one reference-counted dictionary of server settings and can rebuild it from the JSON text
 * in SingletonCommonCache. Both paths end in setDictionary, the one place where the held reference
 * changes. getDictionary hands out the plain pointer without a reference, so a caller that keeps
 * it beyond the next setDictionary must retain it.
 */
#include "common/store/CommonSettingManager.h"

#include "common/store/SingletonCommonCache.h"
#include "common/util/JsonUtils.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/base/String.h"

namespace corvane {

CommonSettingManager* CommonSettingManager::getInstance()
{
    // Allocated and never deleted, so it stays usable while other statics are destroyed at exit.
    static CommonSettingManager* instance = new CommonSettingManager();
    return instance;
}

bool CommonSettingManager::init(bool flag)
{
    m_init = flag;
    return true;
}

void CommonSettingManager::setDictionary(eng::Dictionary* dictionary)
{
    if (dictionary == m_dictionary) {
        return;
    }
    if (dictionary != nullptr) {
        dictionary->retain();
    }
    if (m_dictionary != nullptr) {
        m_dictionary->release();
    }
    m_dictionary = dictionary;
}

eng::Dictionary* CommonSettingManager::getDictionary() const
{
    return m_dictionary;
}

std::string CommonSettingManager::getMediaServerBakFlag() const
{
    if (m_dictionary == nullptr) {
        return "";
    }
    return m_dictionary->valueForKey("media_server_bak_flag")->getString();
}

void CommonSettingManager::loadFromJsonCache()
{
    const std::string json = SingletonCommonCache::getInstance()->getJsonSettingString();
    if (json.empty()) {
        eng::log("CommonSettingManager::loadFromJsonCache loadできませんでした");
        return;
    }
    eng::Dictionary* dictionary = JsonUtils::parseToDictionary(json);
    if (dictionary == nullptr) {
        eng::log("CommonSettingManager::loadFromJsonCache dictionaryに変換できませんでした");
        return;
    }
    setDictionary(dictionary);
    // Gives back the reference that came with parsing; setDictionary has taken its own, so the
    // dictionary lives on.
    dictionary->release();
}

} // namespace corvane
