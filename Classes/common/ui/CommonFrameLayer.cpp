/*
 * Picks the background music as a screen comes on stage. Two virtual hooks steer it:
 * isPlayDefaultBgm is asked first and can leave the music alone, then getPlayDefaultBgm names the
 * track that goes to the shared sound manager.
 */
#include "common/ui/CommonFrameLayer.h"

#include "common/ui/CommonSoundManager.h"

namespace corvane {

CommonFrameLayer::CommonFrameLayer() = default;

CommonFrameLayer::~CommonFrameLayer() = default;

void CommonFrameLayer::onEnter()
{
    CommonBaseLayer::onEnter();
    if (!isPlayDefaultBgm()) {
        return;
    }
    const std::string name = getPlayDefaultBgm();
    if (!name.empty()) {
        CommonSoundManager::getInstance()->playBgm(name, true);
    } else {
        CommonSoundManager::getInstance()->stopBgm();
    }
}

void CommonFrameLayer::onExit() { CommonBaseLayer::onExit(); }

bool CommonFrameLayer::init() { return CommonBaseLayer::init(); }

std::string CommonFrameLayer::getPlayDefaultBgm() { return std::string(); }

bool CommonFrameLayer::isPlayDefaultBgm() { return true; }

} // namespace corvane
