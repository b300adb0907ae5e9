/*
 * Shows the settings pop-up, turns slider positions into sound volumes and closes itself with an
 * animation. init loads the layout and binds its widgets by name, and onEnter starts the opening
 * animation. A tap on "close" plays the closing animation, whose callback ends in
 * onClickCloseAnimationFinished, where the layer is removed and the delegate told. m_layout stays
 * null when the layout cannot be read, so code that uses it has to check first.
 */
#include "ui/VelkarisSettingLayer.h"

#include "common/ui/CommonAnimationManager.h"
#include "common/ui/CommonSoundManager.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisSettingLayerDelegate.h"
#include "platform/engine/base/Logging.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Slider.h"

namespace velkaris {

namespace {

using Handler = void (VelkarisSettingLayer::*)(eng::Ref*, ui::Widget::TouchEventType);

} // namespace

VelkarisSettingLayer* VelkarisSettingLayer::create(std::string title, std::string text)
{
    return eng::createObject<VelkarisSettingLayer>(title, text);
}

VelkarisSettingLayer::VelkarisSettingLayer() = default;

VelkarisSettingLayer::~VelkarisSettingLayer()
{
    eng::log("VelkarisSettingLayer destructor");
}

bool VelkarisSettingLayer::init(std::string, std::string)
{
    if (!corvane::CommonBaseLayer::init()) {
        return false;
    }
    m_layout = ui::LayoutReader::getInstance()->widgetFromJsonFile(getUiJsonFullPath());
    if (m_layout != nullptr) {
        VelkarisLayerUtils::addCentredLayout(this, m_layout, m_visibleSize);
        // Each row ties a widget name in the layout to its handler. A name that is not found is
        // logged and skipped, and the remaining rows are still bound.
        const struct {
            const char* name;
            Handler handler;
        } widgets[] = {
            {"slider_1", &VelkarisSettingLayer::onSliderBar1},
            {"slider_2", &VelkarisSettingLayer::onSliderBar2},
            {"slider_3", &VelkarisSettingLayer::onSliderBar3},
            {"cutinChange", &VelkarisSettingLayer::onClickCutinChange},
            {"close", &VelkarisSettingLayer::onClickClose},
        };
        for (const auto& entry : widgets) {
            if (VelkarisLayerUtils::bindTouch(m_layout, entry.name, this, entry.handler) == nullptr) {
                eng::log("VelkarisSettingLayer::init no widget %s", entry.name);
            }
        }
    } else {
        // An unreadable layout does not fail init: create still returns a layer, but one with no
        // widgets and a null m_layout.
        eng::log("VelkarisSettingLayer::init cannot read %s", getUiJsonFullPath().c_str());
    }

    VelkarisLayerUtils::claimTouches(this, -3);
    return true;
}

void VelkarisSettingLayer::onEnter()
{
    corvane::CommonBaseLayer::onEnter();
    corvane::CommonAnimationManager::getInstance()->playActionByName(getUiJsonFileName().c_str(), "dialog2Open");
}

void VelkarisSettingLayer::onExit()
{
    corvane::CommonBaseLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

void VelkarisSettingLayer::removeDialog()
{
    removeFromParentAndCleanup(true);
}

bool VelkarisSettingLayer::onTouchBegan(eng::Touch*, eng::Event*)
{
    eng::log("VelkarisSettingLayer::onTouchBegan");
    return isVisibleInTree();
}

void VelkarisSettingLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void VelkarisSettingLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void VelkarisSettingLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

void VelkarisSettingLayer::setDelegate(VelkarisSettingLayerDelegate* delegate)
{
    m_delegate = delegate;
}

std::string VelkarisSettingLayer::getUiJsonFullPath() const
{
    return "ccs/SettingsUi_1/" + getUiJsonFileName();
}

std::string VelkarisSettingLayer::getUiJsonFileName() const
{
    return "SettingsUi_1.json";
}

float VelkarisSettingLayer::sliderVolume(const std::string& name) const
{
    // The cast gives null both for a missing child and for a child that is not a slider. The
    // percent becomes a float before the division, so 75 gives 0.75; an integer division would
    // turn everything below 100 into 0.
    auto* slider = m_layout == nullptr ? nullptr : dynamic_cast<ui::Slider*>(m_layout->getChildByName(name));
    return slider == nullptr ? 0.0f : static_cast<float>(slider->getPercent()) / 100.0f;
}

void VelkarisSettingLayer::onSliderBar1(eng::Ref*, ui::Widget::TouchEventType)
{
    const float volume = sliderVolume("slider_1");
    eng::log("sliderBar1=%f", volume);
    corvane::CommonSoundManager::getInstance()->setBgmVolume(volume);
}

void VelkarisSettingLayer::onSliderBar2(eng::Ref*, ui::Widget::TouchEventType)
{
    const float volume = sliderVolume("slider_2");
    eng::log("sliderBar2=%f", volume);
    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    // The volume is set before the sample plays, so the player hears the click at the level just
    // chosen.
    sound->setSeVolume(volume);
    sound->playSe("se/click", true);
}

void VelkarisSettingLayer::onSliderBar3(eng::Ref*, ui::Widget::TouchEventType)
{
    const float volume = sliderVolume("slider_3");
    eng::log("sliderBar3=%f", volume);
    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    sound->setVoiceVolume(volume);
    sound->playVoice("se/damage", true);
}

void VelkarisSettingLayer::onClickCutinChange(eng::Ref*, ui::Widget::TouchEventType) {}

void VelkarisSettingLayer::onClickClose(eng::Ref*, ui::Widget::TouchEventType type)
{
    // Once closing has begun, a further ENDED event stops here without reaching isTapped, so the
    // closing animation is not started twice.
    if ((m_closing && type == ui::Widget::TouchEventType::ENDED) || !VelkarisLayerUtils::isTapped(this, type)) {
        return;
    }
    // True means the animation has started and its callback will finish the close. False means
    // that no callback is to be waited for, so the close is finished directly below and the layer
    // still goes away.
    if (VelkarisLayerUtils::playLayoutAnimation(this, getUiJsonFileName(), "dialog2Close",
                                                [this] { onClickCloseAnimationFinished(); })) {
        m_closing = true;
        return;
    }
    onClickCloseAnimationFinished();
}

void VelkarisSettingLayer::onClickCloseAnimationFinished()
{
    // Removing the layer may drop its last reference.
    retain();
    // Cleared before the removal, so a layer that someone else keeps alive and shows again can be
    // closed again.
    m_closing = false;
    removeDialog();
    // The delegate is told after the removal, when the layer has already left its parent. The
    // retain above keeps m_delegate readable at this point.
    if (m_delegate != nullptr) {
        m_delegate->onClickClose_VelkarisSettingLayer();
    }
    // This may destroy the layer, so no member may be used after it.
    release();
}

} // namespace velkaris
