/*
 * Builds the header lines that go with a request: the device's ids with their hashes, the app
 * version and the bar heights. Lines are added at the end of the caller's vector, which must not
 * be null; those already there stay.
 */
#include "api/requests/VelkarisDeviceHeaders.h"

#include "api/SingletonUserCache.h"
#include "common/native/CommonNativeInfoManager.h"
#include "common/store/CommonConfigManager.h"

#include <locale>
#include <sstream>

namespace velkaris {

void VelkarisDeviceHeaders::append(std::vector<std::string>* headers)
{
    corvane::CommonNativeInfoManager* info = corvane::CommonNativeInfoManager::getInstance();
    const std::string uiid = info->getUiid();
    // One timestamp per request: the server checks both hashes against it.
    const std::string timestamp = info->getTimestamp();
    const std::string uiidHash = info->getHashKey(uiid, timestamp);
    headers->push_back("Uiid: " + uiid);
    headers->push_back("Timestamp: " + timestamp);
    headers->push_back("Uiid-Hash: " + uiidHash);
    headers->push_back("app_version: " + corvane::CommonConfigManager::getInstance()->getAppVersion());
    const std::string newUiid = info->getNewUiid();
    // Uses the timestamp read above. A second read could differ from the Timestamp line already
    // added, and this hash would then not match it.
    const std::string newUiidHash = info->getNewHashKey(newUiid, timestamp);
    headers->push_back("New-Uiid: " + newUiid);
    headers->push_back("New-Uiid-Hash: " + newUiidHash);
}

void VelkarisDeviceHeaders::appendBarHeights(std::vector<std::string>* headers)
{
    SingletonUserCache* cache = SingletonUserCache::getInstance();
    headers->push_back("header-size: " + formatHeight(cache->getHeaderHeight()));
    headers->push_back("footer-size: " + formatHeight(cache->getFooterHeight()));
}

std::string VelkarisDeviceHeaders::formatHeight(float height)
{
    std::ostringstream text;
    // Without the classic locale, a global C++ locale with a decimal comma would turn 112.5 into
    // "112,5".
    text.imbue(std::locale::classic());
    text << height;
    return text.str();
}

} // namespace velkaris
