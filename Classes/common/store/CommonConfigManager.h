#pragma once

#include <string>

namespace corvane {

// The start-up configuration of the library: server roots, user-agent name,
// app version, push project number, click sound and device switches. The
// application fills it once at start-up; afterwards it is read only.
class CommonConfigManager {
public:
    // The process-wide instance, created on first use.
    static CommonConfigManager* getInstance();

    // Stores the flag (nothing reads it); returns true.
    bool init(bool flag);

    void setJniPackageRoot(std::string value);
    std::string getJniPackageRoot() const;
    void setWebViewRootUrl(std::string value);
    std::string getWebViewRootUrl() const;
    void setWebApiRootUrl(std::string value);
    std::string getWebApiRootUrl() const;
    void setWebStaticJsonRootUrl(std::string value);
    std::string getWebStaticJsonRootUrl() const;
    void setMediaRootUrl(std::string value);
    std::string getMediaRootUrl() const;
    void setBakMediaRootUrl(std::string value);
    std::string getBakMediaRootUrl() const;
    void setBundleRootUrl(std::string value);
    std::string getBundleRootUrl() const;
    // "0" until set.
    void setGcmProjectNo(std::string value);
    std::string getGcmProjectNo() const;
    void setAppVersion(std::string value);
    std::string getAppVersion() const;
    void setPlatform(std::string value);
    void setUserAgentAppName(std::string value);
    std::string getUserAgentAppName() const;
    void setMinVersionIos(std::string value);
    std::string getMinVersionIos() const;
    void setMinVersionAndroid(std::string value);
    std::string getMinVersionAndroid() const;
    void setClickButtonSound(bool value);
    bool isClickButtonSound() const;
    void setClickButtonSoundPath(std::string value);
    std::string getClickButtonSoundPath() const;
    // True until start-up sets it.
    void setKindleFlag(bool value);
    bool getKindleFlag() const;
    void setDedaBannerHeight(float value);
    float getDedaBannerHeight() const;

    // The root of every media image: the backup media root when the server
    // settings' "media_server_bak_flag" is exactly "1", else the media root
    // (also while no settings have arrived). Decided on every call.
    std::string getActiveMediaRootUrl() const;

private:
    CommonConfigManager() = default;

    // Kept although only the start-up checks read some of them.
    bool m_init = false;
    std::string m_jniPackageRoot;
    std::string m_webViewRootUrl;
    std::string m_webApiRootUrl;
    std::string m_webStaticJsonRootUrl;
    std::string m_mediaRootUrl;
    std::string m_bakMediaRootUrl;
    std::string m_bundleRootUrl;
    std::string m_gcmProjectNo = "0";
    std::string m_appVersion;
    std::string m_platform;
    std::string m_userAgentAppName;
    std::string m_minVersionIos;
    std::string m_minVersionAndroid;
    bool m_clickButtonSound = false;
    std::string m_clickButtonSoundPath;
    bool m_kindleFlag = true;
    float m_dedaBannerHeight = 0.0f;
};

} // namespace corvane
