/*
 * Builds the leader image's address from three parts; any slash between them must come from the
 * parts.
 */
#include "api/requests/HttpJsonUserGetHeader.h"

#include "common/store/CommonConfigManager.h"

namespace velkaris {

std::string HttpDataUserGetHeaderNormalResponse::getLeaderImageURL() const
{
    return corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl() + getLeaderImgPath() +
           getLeaderImgFileName();
}

} // namespace velkaris
