#include "common/store/CommonConfigManager.h"

#include "common/store/CommonSettingManager.h"

#include <utility>

namespace corvane {

CommonConfigManager* CommonConfigManager::getInstance()
{
    static CommonConfigManager* instance = new CommonConfigManager();
    return instance;
}

bool CommonConfigManager::init(bool flag)
{
    m_init = flag;
    return true;
}

void CommonConfigManager::setJniPackageRoot(std::string value) { m_jniPackageRoot = std::move(value); }
std::string CommonConfigManager::getJniPackageRoot() const { return m_jniPackageRoot; }
void CommonConfigManager::setWebViewRootUrl(std::string value) { m_webViewRootUrl = std::move(value); }
std::string CommonConfigManager::getWebViewRootUrl() const { return m_webViewRootUrl; }
void CommonConfigManager::setWebApiRootUrl(std::string value) { m_webApiRootUrl = std::move(value); }
std::string CommonConfigManager::getWebApiRootUrl() const { return m_webApiRootUrl; }
void CommonConfigManager::setWebStaticJsonRootUrl(std::string value) { m_webStaticJsonRootUrl = std::move(value); }
std::string CommonConfigManager::getWebStaticJsonRootUrl() const { return m_webStaticJsonRootUrl; }
void CommonConfigManager::setMediaRootUrl(std::string value) { m_mediaRootUrl = std::move(value); }
std::string CommonConfigManager::getMediaRootUrl() const { return m_mediaRootUrl; }
void CommonConfigManager::setBakMediaRootUrl(std::string value) { m_bakMediaRootUrl = std::move(value); }
std::string CommonConfigManager::getBakMediaRootUrl() const { return m_bakMediaRootUrl; }
void CommonConfigManager::setBundleRootUrl(std::string value) { m_bundleRootUrl = std::move(value); }
std::string CommonConfigManager::getBundleRootUrl() const { return m_bundleRootUrl; }
void CommonConfigManager::setGcmProjectNo(std::string value) { m_gcmProjectNo = std::move(value); }
std::string CommonConfigManager::getGcmProjectNo() const { return m_gcmProjectNo; }
void CommonConfigManager::setAppVersion(std::string value) { m_appVersion = std::move(value); }
std::string CommonConfigManager::getAppVersion() const { return m_appVersion; }
void CommonConfigManager::setPlatform(std::string value) { m_platform = std::move(value); }
void CommonConfigManager::setUserAgentAppName(std::string value) { m_userAgentAppName = std::move(value); }
std::string CommonConfigManager::getUserAgentAppName() const { return m_userAgentAppName; }
void CommonConfigManager::setMinVersionIos(std::string value) { m_minVersionIos = std::move(value); }
std::string CommonConfigManager::getMinVersionIos() const { return m_minVersionIos; }
void CommonConfigManager::setMinVersionAndroid(std::string value) { m_minVersionAndroid = std::move(value); }
std::string CommonConfigManager::getMinVersionAndroid() const { return m_minVersionAndroid; }
void CommonConfigManager::setClickButtonSound(bool value) { m_clickButtonSound = value; }
bool CommonConfigManager::isClickButtonSound() const { return m_clickButtonSound; }
void CommonConfigManager::setClickButtonSoundPath(std::string value) { m_clickButtonSoundPath = std::move(value); }
std::string CommonConfigManager::getClickButtonSoundPath() const { return m_clickButtonSoundPath; }
void CommonConfigManager::setKindleFlag(bool value) { m_kindleFlag = value; }
bool CommonConfigManager::getKindleFlag() const { return m_kindleFlag; }
void CommonConfigManager::setDedaBannerHeight(float value) { m_dedaBannerHeight = value; }
float CommonConfigManager::getDedaBannerHeight() const { return m_dedaBannerHeight; }

std::string CommonConfigManager::getActiveMediaRootUrl() const
{
    CommonSettingManager* settings = CommonSettingManager::getInstance();
    if (settings->getDictionary() == nullptr) {
        return m_mediaRootUrl;
    }
    if (settings->getMediaServerBakFlag() == "1") {
        return m_bakMediaRootUrl;
    }
    return m_mediaRootUrl;
}

} // namespace corvane
