#pragma once

#include "common/ui/CommonXTLayer.h"
#include "ui/KanvoFooterLayerDelegate.h"
#include "ui/KanvoHeaderLayerDelegate.h"
#include "ui/VelkarisLoadingLayerDelegate.h"
#include "ui/VelkarisSceneFunction.h"
#include "ui/VelkarisSettingInitNetworkManagerDelegate.h"
#include "ui/VelkarisSettingUpdateNetworkManagerDelegate.h"
#include "platform/ui/Widget.h"

#include <string>

namespace eng {
class Scene;
}

namespace velkaris {

class KanvoFooterLayer;
class KanvoHeaderLayer;
class KanvoSceneDelegate;
class VelkarisLoadingLayer;

// The native settings screen (load type 8), from
// "ccs/SettingsUi_1/SettingsUi_1.json" between the header and footer bars.
// Three sliders set the music, effect and voice volumes on every touch
// event, store them in the common cache at once and replay a sample; the
// cut-in draw type (1 type A, 0 type B) is read from the server when the
// screen opens (request type 0) and changed there by "cutinChange" (request
// type 1), each behind its own loading layer. The labels change only once
// the server has accepted. Giving up a failed request leaves for my page.
class VelkarisSettingScene : public corvane::CommonXTLayer,
                             public KanvoHeaderLayerDelegate,
                             public KanvoFooterLayerDelegate,
                             public VelkarisSceneFunction,
                             public VelkarisLoadingLayerDelegate,
                             public VelkarisSettingInitNetworkManagerDelegate,
                             public VelkarisSettingUpdateNetworkManagerDelegate {
public:
    // The tag of the layout among the screen's children.
    static const int kLayoutTag = 10001;

    // A new scene holding create(delegate); null when the screen cannot be made.
    static eng::Scene* createScene(KanvoSceneDelegate* delegate);
    // Null when init fails.
    static VelkarisSettingScene* create(KanvoSceneDelegate* delegate);

    VelkarisSettingScene();
    // A request still running answers nobody.
    ~VelkarisSettingScene() override;

    using corvane::CommonXTLayer::init;
    // Builds the screen and starts the read request. The delegate is the
    // web view scene; not owned.
    virtual bool init(KanvoSceneDelegate* delegate);
    // "bgm/quest".
    std::string getPlayDefaultBgm() override;
    void onEnter() override;
    // Also releases the loaded layout animations.
    void onExit() override;

    // The screen takes touches on its surface and recognises nothing.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void onHeaderBack(int backTag) override;
    void onHeaderSwitch(int switchTag) override;
    // The footer or its menu has popped the screen: on to the web view scene.
    using VelkarisSceneFunction::onClickKanvoMenuButton;
    void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                std::string name) override;

    // Type 0 reads the draw type, type 1 sends the requested one.
    void onStartLoading(int requestType) override;
    void onStopLoading() override;
    // The same as onStartLoading, without its log line.
    void onReconnectStart(int requestType) override;
    // Pops the screen and asks the web view scene for my page.
    void onReconnectCancelled(int requestType) override;

    void onHttpJsonRequestCompletedDidFinished_VelkarisSettingInitNetworkManager(
        HttpDataSettingGetAppSettingsNormalResponse* response) override;
    void onHttpJsonRequestFailed_VelkarisSettingInitNetworkManager(int statusCode) override;
    void onHttpJsonRequestSuccess_VelkarisSettingUpdateNetworkManager() override;
    void onHttpJsonRequestFailed_VelkarisSettingUpdateNetworkManager(int statusCode) override;

    // Every touch event of a slider: the volume of its percent, stored, then
    // the sample (none for music, "se/click", or one of two attack voices).
    void onSliderBar1(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onSliderBar2(eng::Ref* sender, ui::Widget::TouchEventType type);
    void onSliderBar3(eng::Ref* sender, ui::Widget::TouchEventType type);
    // Ended: sends the other draw type behind a new loading layer.
    void onClickCutinChange(eng::Ref* sender, ui::Widget::TouchEventType type);

    // 1 shows "TypeA" and the button "TypeBに変更"; any other value 0,
    // "TypeB" and "TypeAに変更".
    void updateDrawType(int value);
    void toggleDrawTypeText();

    // The stored volumes as slider percents.
    int getBgmVolume() const;
    int getSeVolume() const;
    int getVoiceVolume() const;

    int getCurrentDrawType() const;
    KanvoHeaderLayer* getHeader() const;
    KanvoFooterLayer* getFooter() const;
    VelkarisLoadingLayer* getLoadingLayer() const;

private:
    void startRequest(int requestType);
    void startLoadingLayer(int requestType);
    ui::Widget* layoutWidget(const std::string& name);
    // The slider's percent / 100; 0 when the layout lacks it.
    float sliderVolume(const std::string& name);

    VelkarisLoadingLayer* m_loadingLayer = nullptr; // retained
    int m_currentDrawType = 1;
    int m_requestedDrawType = 0;
    KanvoHeaderLayer* m_header = nullptr;
    KanvoFooterLayer* m_footer = nullptr;
    KanvoSceneDelegate* m_sceneDelegate = nullptr;
};

} // namespace velkaris
