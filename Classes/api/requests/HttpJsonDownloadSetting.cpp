#include "api/requests/HttpJsonDownloadSetting.h"

#include "common/store/SingletonCommonCache.h"

namespace velkaris {

void HttpDataDownloadSettingRequest::init()
{
    VelkarisHttpDataRequest::init();
    setInteger("last_version_no", corvane::SingletonCommonCache::getInstance()->getJsonSettingLastVersionNo());
}

} // namespace velkaris
