#include "debug/DebugSprite.h"

#include "common/store/CommonConfigManager.h"
#include "platform/engine/base/Logging.h"

namespace velkaris {

DebugSprite* DebugSprite::create() { return eng::createObject<DebugSprite>(); }

DebugSprite::DebugSprite() = default;

DebugSprite::~DebugSprite() { eng::log("DebugSprite destructor"); }

void DebugSprite::onEnter() { CommonBaseSprite::onEnter(); }

void DebugSprite::onExit() { CommonBaseSprite::onExit(); }

bool DebugSprite::init() { return CommonBaseSprite::init(); }

std::string DebugSprite::getImageUrl()
{
    return corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl() + getFileName();
}

} // namespace velkaris
