/*
 * Builds the picture address from the active media root; enter and exit go directly to
 * eng::Sprite, while init goes through CommonBaseSprite.
 */
#include "ui/VelkarisSprite.h"

#include "common/store/CommonConfigManager.h"

namespace velkaris {

VelkarisSprite* VelkarisSprite::create() { return eng::createObject<VelkarisSprite>(); }

VelkarisSprite::VelkarisSprite() = default;

VelkarisSprite::~VelkarisSprite() = default;

void VelkarisSprite::onEnter() { eng::Sprite::onEnter(); }

void VelkarisSprite::onExit() { eng::Sprite::onExit(); }

bool VelkarisSprite::init() { return corvane::CommonBaseSprite::init(); }

std::string VelkarisSprite::getImageUrl()
{
    // Root "r/", path "p/" and name "n.png" give "r/p/n.png".
    return corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl() + getPath() + getFileName();
}

} // namespace velkaris
