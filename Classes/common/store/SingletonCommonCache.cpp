/*
 * Keeps a small set of values in the engine's key-value store, one fixed key per value, with no
 * copy in memory. Getters name a default that applies while the key has never been written.
 * Clearing writes that same default instead of removing the key, so a cleared value and an
 * untouched one read alike. The first-run path goes from init through the base class's initOnce,
 * with clearAll as the reset.
 */
#include "common/store/SingletonCommonCache.h"

#include "platform/engine/files/FileUtils.h"
#include "platform/engine/files/KeyValueStore.h"

namespace corvane {

namespace {

// Stored data depends on these texts: never change them.
const char kIsInit[] = "singleton_common_cache_is_init";
const char kWritablePath[] = "singleton_common_cache_writable_path";
const char kJsonSettingString[] = "singleton_common_cache_json_setting_string";
const char kJsonSettingLastVersionNo[] = "singleton_common_cache_json_setting_last_version_no";
const char kJsonBundleLastVersionNo[] = "singleton_common_cache_json_bundle_last_version_no";
const char kImageDeleteLastVersionNo[] = "singleton_common_cache_image_delete_last_version_no";
const char kBgmVolume[] = "singleton_common_cache_bgm_volume";
const char kSeVolume[] = "singleton_common_cache_se_volume";
const char kVoiceVolume[] = "singleton_common_cache_voice_volume";
const char kForceUpdateUrl[] = "singleton_common_cache_force_update_url";

} // namespace

SingletonCommonCache* SingletonCommonCache::getInstance()
{
    static SingletonCommonCache* instance = new SingletonCommonCache();
    return instance;
}

// Passes on only the key of the mark; the protocol itself lives in the base class and reaches the
// values through the clearAll override.
bool SingletonCommonCache::init()
{
    return initOnce(kIsInit);
}

// A new stored value needs its own clear call here, or it survives a reset. The nine writes are
// flushed one by one, so an interruption leaves the earlier values reset and the later ones as
// they were.
void SingletonCommonCache::clearAll()
{
    // The path is not emptied like the rest: it is asked from the engine again, so after a reset
    // it is current.
    setupWritablePath();
    clearJsonSettingString();
    clearJsonSettingLastVersionNo();
    clearJsonBundleLastVersionNo();
    clearImageDeleteLastVersionNo();
    clearBgmVolume();
    clearSeVolume();
    clearVoiceVolume();
    clearForceUpdateUrl();
}

void SingletonCommonCache::clearIsInit()
{
    // Only the mark changes now; the other values stay readable until the next init resets them.
    writeInteger(kIsInit, 0);
}

void SingletonCommonCache::setupWritablePath()
{
    writeString(kWritablePath, eng::FileUtils::getInstance()->getWritablePath());
}

std::string SingletonCommonCache::getWritablePath() const
{
    return getStore()->getStringForKey(kWritablePath, "");
}

std::string SingletonCommonCache::getJsonSettingString() const
{
    return getStore()->getStringForKey(kJsonSettingString, "");
}

void SingletonCommonCache::setJsonSettingString(const std::string& value)
{
    writeString(kJsonSettingString, value);
}

// Clears the text alone. Its version number stays until clearJsonSettingLastVersionNo is called,
// as clearAll does.
void SingletonCommonCache::clearJsonSettingString()
{
    writeString(kJsonSettingString, "");
}

int SingletonCommonCache::getJsonSettingLastVersionNo() const
{
    return getStore()->getIntegerForKey(kJsonSettingLastVersionNo, defaultInteger());
}

void SingletonCommonCache::setJsonSettingLastVersionNo(int value)
{
    writeInteger(kJsonSettingLastVersionNo, value);
}

void SingletonCommonCache::clearJsonSettingLastVersionNo()
{
    // Writes the same defaultInteger() that the getter falls back on; change both together, or
    // cleared and untouched stores would differ.
    writeInteger(kJsonSettingLastVersionNo, defaultInteger());
}

int SingletonCommonCache::getJsonBundleLastVersionNo() const
{
    return getStore()->getIntegerForKey(kJsonBundleLastVersionNo, defaultInteger());
}

void SingletonCommonCache::setJsonBundleLastVersionNo(int value)
{
    writeInteger(kJsonBundleLastVersionNo, value);
}

void SingletonCommonCache::clearJsonBundleLastVersionNo()
{
    writeInteger(kJsonBundleLastVersionNo, defaultInteger());
}

int SingletonCommonCache::getImageDeleteLastVersionNo() const
{
    return getStore()->getIntegerForKey(kImageDeleteLastVersionNo, defaultInteger());
}

void SingletonCommonCache::setImageDeleteLastVersionNo(int value)
{
    writeInteger(kImageDeleteLastVersionNo, value);
}

void SingletonCommonCache::clearImageDeleteLastVersionNo()
{
    writeInteger(kImageDeleteLastVersionNo, defaultInteger());
}

// On a store without this key the result is 0.7. A stored 0.0 is a real value and comes back as
// 0.0, so muting survives a restart.
float SingletonCommonCache::getBgmVolume() const
{
    return getStore()->getFloatForKey(kBgmVolume, m_defaultBgmVolume);
}

// The value is stored as given, without clamping; keeping it between 0.0 and 1.0 is up to the
// caller.
void SingletonCommonCache::setBgmVolume(float value)
{
    writeFloat(kBgmVolume, value);
}

void SingletonCommonCache::clearBgmVolume()
{
    writeFloat(kBgmVolume, m_defaultBgmVolume);
}

float SingletonCommonCache::getSeVolume() const
{
    return getStore()->getFloatForKey(kSeVolume, m_defaultSeVolume);
}

void SingletonCommonCache::setSeVolume(float value)
{
    writeFloat(kSeVolume, value);
}

void SingletonCommonCache::clearSeVolume()
{
    writeFloat(kSeVolume, m_defaultSeVolume);
}

float SingletonCommonCache::getVoiceVolume() const
{
    return getStore()->getFloatForKey(kVoiceVolume, m_defaultVoiceVolume);
}

void SingletonCommonCache::setVoiceVolume(float value)
{
    writeFloat(kVoiceVolume, value);
}

void SingletonCommonCache::clearVoiceVolume()
{
    writeFloat(kVoiceVolume, m_defaultVoiceVolume);
}

std::string SingletonCommonCache::getForceUpdateUrl() const
{
    return getStore()->getStringForKey(kForceUpdateUrl, "");
}

void SingletonCommonCache::setForceUpdateUrl(const std::string& value)
{
    writeString(kForceUpdateUrl, value);
}

void SingletonCommonCache::clearForceUpdateUrl()
{
    writeString(kForceUpdateUrl, "");
}

} // namespace corvane
