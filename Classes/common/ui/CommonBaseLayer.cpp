/*
 * Copies the window geometry from the director during init and plays the configured click sound
 * when a button handler reports a press. A subclass must let this init succeed before it reads the
 * geometry.
 */
#include "common/ui/CommonBaseLayer.h"

#include "common/store/CommonConfigManager.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/director/Director.h"

namespace corvane {

CommonBaseLayer::CommonBaseLayer() = default;

CommonBaseLayer::~CommonBaseLayer() = default;

void CommonBaseLayer::onEnter() { eng::Layer::onEnter(); }

void CommonBaseLayer::onExit() { eng::Layer::onExit(); }

bool CommonBaseLayer::init()
{
    if (!eng::Layer::init()) {
        return false;
    }
    // Asked before the geometry is filled, so an override cannot rely on the size members yet.
    isInitKanvostudioActionRelease();
    const eng::Director* director = eng::Director::getInstance();
    m_winSize = director->getWinSize();
    m_visibleSize = director->getVisibleSize();
    m_frameSize = director->getFrameSize();
    m_visibleOrigin = director->getVisibleOrigin();
    return true;
}

bool CommonBaseLayer::isInitKanvostudioActionRelease() { return false; }

void CommonBaseLayer::onClickButtonCommonFuncBegan()
{
    // Read on each press, so the switch and path in force at that moment count.
    const CommonConfigManager* config = CommonConfigManager::getInstance();
    if (config->isClickButtonSound()) {
        CommonSoundManager::getInstance()->playSe(config->getClickButtonSoundPath(), true);
    }
}

void CommonBaseLayer::onClickButtonCommonFuncEnded() {}

} // namespace corvane
