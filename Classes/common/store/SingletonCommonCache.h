#pragma once

#include "common/store/CommonCacheManager.h"

#include <string>

namespace corvane {

// The library's state kept across runs: the writable path, the server
// settings text and the list versions, the three volumes and the last
// force-update address. Every read goes to the key-value store with its
// default; every write goes to the store and is flushed at once.
class SingletonCommonCache : public CommonCacheManager {
public:
    // The process-wide instance, created on first use.
    static SingletonCommonCache* getInstance();

    // First-run protocol: on an installation not yet initialised, resets
    // every value and marks it initialised; otherwise touches nothing.
    // Always returns true.
    bool init() override;
    // Resets every value but the initialised mark, each write flushed.
    void clearAll() override;
    // Clears the initialised mark, so the next init resets everything.
    void clearIsInit();

    // Stores the engine's writable path.
    void setupWritablePath();
    // The writable path stored by the last reset; "" before it.
    std::string getWritablePath() const;

    // The server settings as JSON text; "".
    std::string getJsonSettingString() const;
    void setJsonSettingString(const std::string& value);
    void clearJsonSettingString();
    // Version numbers of the lists last applied; 0.
    int getJsonSettingLastVersionNo() const;
    void setJsonSettingLastVersionNo(int value);
    void clearJsonSettingLastVersionNo();
    int getJsonBundleLastVersionNo() const;
    void setJsonBundleLastVersionNo(int value);
    void clearJsonBundleLastVersionNo();
    int getImageDeleteLastVersionNo() const;
    void setImageDeleteLastVersionNo(int value);
    void clearImageDeleteLastVersionNo();
    // Volumes from 0.0 to 1.0; BGM 0.7, effects and voices 1.0 by default.
    float getBgmVolume() const;
    void setBgmVolume(float value);
    void clearBgmVolume();
    float getSeVolume() const;
    void setSeVolume(float value);
    void clearSeVolume();
    float getVoiceVolume() const;
    void setVoiceVolume(float value);
    void clearVoiceVolume();
    // The address named by the last force-update answer; "".
    std::string getForceUpdateUrl() const;
    void setForceUpdateUrl(const std::string& value);
    void clearForceUpdateUrl();

private:
    SingletonCommonCache() = default;
    ~SingletonCommonCache() = default;

    float m_defaultBgmVolume = 0.7f;
    float m_defaultSeVolume = 1.0f;
    float m_defaultVoiceVolume = 1.0f;
};

} // namespace corvane
