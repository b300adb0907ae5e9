#include "api/requests/HttpJsonDeleteImage.h"

#include "common/store/SingletonCommonCache.h"

namespace velkaris {

void HttpDataDeleteImageRequest::init()
{
    VelkarisHttpDataRequest::init();
    setInteger("last_version_no", corvane::SingletonCommonCache::getInstance()->getImageDeleteLastVersionNo());
}

} // namespace velkaris
