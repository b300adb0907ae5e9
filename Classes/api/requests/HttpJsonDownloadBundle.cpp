#include "api/requests/HttpJsonDownloadBundle.h"

#include "common/app/CommonAppManager.h"
#include "common/store/SingletonCommonCache.h"

namespace velkaris {

void HttpDataDownloadBundleRequest::init()
{
    VelkarisHttpDataRequest::init();
    const corvane::CommonAppManager* app = corvane::CommonAppManager::getInstance();
    const std::string resolutionName = app->getResolutionName();
    const float width = app->getFrameSizeWidth();
    const float height = app->getFrameSizeHeight();
    const int version = corvane::SingletonCommonCache::getInstance()->getJsonBundleLastVersionNo();
    setText("resolution_name", resolutionName);
    setInteger("last_version_no", version);
    setDecimal("frame_size_width", width);
    setDecimal("frame_size_height", height);
}

} // namespace velkaris
