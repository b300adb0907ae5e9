#pragma once

#include "common/ui/CommonBaseLayer.h"
#include "platform/ui/Widget.h"

#include <string>

namespace eng {
class Event;
class Touch;
} // namespace eng

namespace velkaris {

class VelkarisSettingLayerDelegate;

// A pop-up form of the settings, from "ccs/SettingsUi_1/SettingsUi_1.json",
// centred on the visible area. While shown it claims every touch (fixed
// priority -3); its sliders and buttons still take theirs. The sliders set
// the sound manager's volumes only (nothing is stored) and play a sample;
// "close" removes the layer, then tells the delegate. No screen opens it:
// the menu leaves for the settings screen instead.
class VelkarisSettingLayer : public corvane::CommonBaseLayer {
public:
    // Both texts are ignored. Null when the base layer cannot initialise.
    static VelkarisSettingLayer* create(std::string title, std::string text);

    VelkarisSettingLayer();
    ~VelkarisSettingLayer() override;

    // Plays the layout's "dialog2Open" when layout animations are on.
    void onEnter() override;
    void onExit() override;

    // The base's init stays in view beside this one.
    using corvane::CommonBaseLayer::init;
    virtual bool init(std::string title, std::string text);
    // Removes the layer from its parent.
    virtual void removeDialog();

    // The layer's own listener: claims the touch while the layer is shown.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // Not owned; without one the close tells nobody.
    void setDelegate(VelkarisSettingLayerDelegate* delegate);

    // "ccs/SettingsUi_1/SettingsUi_1.json".
    std::string getUiJsonFullPath() const;
    // "SettingsUi_1.json": the key of the layout's animations.
    std::string getUiJsonFileName() const;

    // Every touch event of a slider: its volume, then the sample sound.
    void onSliderBar1(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onSliderBar2(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onSliderBar3(eng::Ref* sender, ui::Widget::TouchEventType type);
    // Nothing.
    void onClickCutinChange(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onClickClose(eng::Ref* sender, ui::Widget::TouchEventType type);
    // removeDialog, then the delegate.
    void onClickCloseAnimationFinished();

private:
    // The slider's percent / 100; 0 when the layout lacks it.
    float sliderVolume(const std::string& name) const;

    VelkarisSettingLayerDelegate* m_delegate = nullptr;
    ui::Widget* m_layout = nullptr;
    // Set while "dialog2Close" plays, so a second press does nothing.
    bool m_closing = false;
};

} // namespace velkaris
