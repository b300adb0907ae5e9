/*
 * Runs the settings screen, where volumes change on the spot and the draw type is kept on the
 * server. init builds the layout, sets the sliders from the current volumes, adds the bars and
 * starts the read request. A request begins in startLoadingLayer, which puts up a loading layer
 * carrying the request type; the callbacks onStartLoading and onReconnectStart pass that type to
 * startRequest, which picks the network manager. Accepted answers end in updateDrawType, which
 * changes the stored type and both labels together.
 */
#include "ui/VelkarisSettingScene.h"

#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonAnimationManager.h"
#include "common/ui/CommonSoundManager.h"
#include "common/util/ProbUtils.h"
#include "ui/KanvoHeaderLayer.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisLoadingLayer.h"
#include "ui/VelkarisSceneFlow.h"
#include "ui/VelkarisSettingInitNetworkManager.h"
#include "ui/VelkarisSettingUpdateNetworkManager.h"
#include "platform/engine/base/Logging.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace velkaris {

namespace {

using Handler = void (VelkarisSettingScene::*)(eng::Ref*, ui::Widget::TouchEventType);

const char* const kLayoutFile = "ccs/SettingsUi_1/SettingsUi_1.json";
const int kReadRequest = 0;
const int kUpdateRequest = 1;

// The cast cuts off the fraction instead of rounding: 0.5 gives 50, and 0.755 gives 75.
int percentOf(float volume)
{
    return static_cast<int>(volume * 100.0f);
}

} // namespace

eng::Scene* VelkarisSettingScene::createScene(KanvoSceneDelegate* delegate)
{
    return sceneHolding(create(delegate));
}

VelkarisSettingScene* VelkarisSettingScene::create(KanvoSceneDelegate* delegate)
{
    return eng::createObject<VelkarisSettingScene>(delegate);
}

VelkarisSettingScene::VelkarisSettingScene() = default;

VelkarisSettingScene::~VelkarisSettingScene()
{
    // The managers are singletons that outlive the screen. The read manager also keeps a pointer
    // to the loading layer, so both are told to forget this screen before the layer is released
    // below.
    VelkarisSettingInitNetworkManager::getInstance()->forgetDelegate(this);
    VelkarisSettingUpdateNetworkManager::getInstance()->forgetDelegate(this);
    if (m_loadingLayer != nullptr) {
        m_loadingLayer->release();
    }
    eng::log("VelkarisSettingScene destructor");
}

bool VelkarisSettingScene::init(KanvoSceneDelegate* delegate)
{
    if (!corvane::CommonXTLayer::init()) {
        return false;
    }
    if (ui::Widget* layout = ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile)) {
        // No member points to the layout; layoutWidget finds it again by this tag, so the tag must
        // stay unique among the screen's children.
        layout->setTag(kLayoutTag);
        addChild(layout);
    } else {
        eng::log("VelkarisSettingScene::init cannot read %s", kLayoutFile);
    }

    // The percents are read from the sound manager while the table is built, so the sliders open
    // at the volumes in force now. A slider missing from the layout is passed over without a log
    // line.
    const struct {
        const char* name;
        Handler handler;
        int percent;
    } sliders[] = {
        {"slider_1", &VelkarisSettingScene::onSliderBar1, getBgmVolume()},
        {"slider_2", &VelkarisSettingScene::onSliderBar2, getSeVolume()},
        {"slider_3", &VelkarisSettingScene::onSliderBar3, getVoiceVolume()},
    };
    for (const auto& entry : sliders) {
        if (auto* slider = dynamic_cast<ui::Slider*>(layoutWidget(entry.name))) {
            VelkarisLayerUtils::bindTouch(slider, this, entry.handler);
            slider->setPercent(entry.percent);
        }
    }
    if (ui::Widget* change = layoutWidget("cutinChange")) {
        VelkarisLayerUtils::bindTouch(change, this, &VelkarisSettingScene::onClickCutinChange);
    }

    m_header = addKanvoHeader(this, this);
    m_footer = addKanvoFooter(this, this);
    // Kept for onClickKanvoMenuButton, which needs it when the player leaves the screen.
    m_sceneDelegate = delegate;
    if (m_header != nullptr) {
        m_header->hideHeaderBackButton();
    }

    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);

    // Comes last because the answer is shown through updateDrawType, which looks up widgets in the
    // layout added above.
    startLoadingLayer(kReadRequest);
    return true;
}

std::string VelkarisSettingScene::getPlayDefaultBgm()
{
    return "bgm/quest";
}

void VelkarisSettingScene::onEnter()
{
    corvane::CommonXTLayer::onEnter();
}

void VelkarisSettingScene::onExit()
{
    corvane::CommonXTLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

bool VelkarisSettingScene::onTouchBegan(eng::Touch*, eng::Event*)
{
    return true;
}

void VelkarisSettingScene::onTouchMoved(eng::Touch*, eng::Event*) {}

void VelkarisSettingScene::onTouchEnded(eng::Touch*, eng::Event*) {}

void VelkarisSettingScene::onTouchCancelled(eng::Touch*, eng::Event*) {}

void VelkarisSettingScene::onHeaderBack(int) {}

void VelkarisSettingScene::onHeaderSwitch(int) {}

void VelkarisSettingScene::onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                                  std::string name)
{
    // Adds the stored delegate and calls the three-argument form, which decides whether the type
    // is forwarded at all.
    VelkarisSceneFunction::onClickKanvoMenuButton(type, m_sceneDelegate, name);
}

void VelkarisSettingScene::onStartLoading(int requestType)
{
    eng::log("VelkarisSettingScene::onStartLoading");
    startRequest(requestType);
}

void VelkarisSettingScene::onStopLoading() {}

void VelkarisSettingScene::onReconnectStart(int requestType)
{
    startRequest(requestType);
}

void VelkarisSettingScene::onReconnectCancelled(int)
{
    // Takes the same two steps as popToMyPage, but through the screen's own two-argument overload,
    // which supplies m_sceneDelegate.
    VelkarisSceneFlow::getInstance()->closeNativeScreen();
    onClickKanvoMenuButton(WEBVIEW_LOAD_MYPAGE, "");
}

void VelkarisSettingScene::onHttpJsonRequestCompletedDidFinished_VelkarisSettingInitNetworkManager(
    HttpDataSettingGetAppSettingsNormalResponse* response)
{
    // Only a draw type of 1 counts as type A. A null response, or any other number such as 2, is
    // shown as type B.
    updateDrawType(response != nullptr && response->getDrawType() == 1 ? 1 : 0);
}

// The draw type keeps its value, which is 1 on a fresh screen. A retry comes back through
// onReconnectStart with the same request type.
void VelkarisSettingScene::onHttpJsonRequestFailed_VelkarisSettingInitNetworkManager(int) {}

void VelkarisSettingScene::onHttpJsonRequestSuccess_VelkarisSettingUpdateNetworkManager()
{
    // The success call carries no value, so the new type is found by flipping the current one.
    // That matches what was sent, because onClickCutinChange requested the opposite: with 1
    // current, 0 is requested and the flip gives 0.
    toggleDrawTypeText();
}

// Nothing was flipped in advance, so there is nothing to undo; the labels still show the type last
// accepted.
void VelkarisSettingScene::onHttpJsonRequestFailed_VelkarisSettingUpdateNetworkManager(int) {}

float VelkarisSettingScene::sliderVolume(const std::string& name)
{
    auto* slider = dynamic_cast<ui::Slider*>(layoutWidget(name));
    return slider == nullptr ? 0.0f : static_cast<float>(slider->getPercent()) / 100.0f;
}

void VelkarisSettingScene::onSliderBar1(eng::Ref*, ui::Widget::TouchEventType)
{
    const float volume = sliderVolume("slider_1");
    corvane::CommonSoundManager::getInstance()->setBgmVolume(volume);
    corvane::SingletonCommonCache::getInstance()->setBgmVolume(volume);
}

void VelkarisSettingScene::onSliderBar2(eng::Ref*, ui::Widget::TouchEventType)
{
    const float volume = sliderVolume("slider_2");
    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    // The sound manager makes the change audible and the cache stores it. Both are set before the
    // sample, which therefore plays at the new level.
    sound->setSeVolume(volume);
    corvane::SingletonCommonCache::getInstance()->setSeVolume(volume);
    sound->playSe("se/click", true);
}

void VelkarisSettingScene::onSliderBar3(eng::Ref*, ui::Widget::TouchEventType)
{
    const float volume = sliderVolume("slider_3");
    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    sound->setVoiceVolume(volume);
    corvane::SingletonCommonCache::getInstance()->setVoiceVolume(volume);
    // A draw of 4999 plays "voice/attack1_2" and a draw of 5000 plays "voice/attack1_1".
    sound->playVoice(corvane::ProbUtils::getRandNum() < 5000 ? "voice/attack1_2" : "voice/attack1_1", true);
}

void VelkarisSettingScene::onClickCutinChange(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (VelkarisLayerUtils::isTapped(this, type)) {
        // Set before the loading layer goes up, because startRequest reads it when the request
        // runs. Keeping it apart from m_currentDrawType leaves the shown type alone until success,
        // and lets a retry send the same value again.
        m_requestedDrawType = m_currentDrawType == 1 ? 0 : 1;
        startLoadingLayer(kUpdateRequest);
    }
}

void VelkarisSettingScene::updateDrawType(int value)
{
    // The type is stored before the labels are looked up, so it is right even when the layout
    // lacks them. The button names the other type, the one a tap would change to.
    m_currentDrawType = value == 1 ? 1 : 0;
    if (auto* current = dynamic_cast<ui::Text*>(layoutWidget("current_cutin"))) {
        current->setString(m_currentDrawType == 1 ? "TypeA" : "TypeB");
    }
    if (auto* change = dynamic_cast<ui::Button*>(layoutWidget("cutinChange"))) {
        change->setTitleText(m_currentDrawType == 1 ? "TypeBに変更" : "TypeAに変更");
    }
}

void VelkarisSettingScene::toggleDrawTypeText()
{
    updateDrawType(m_currentDrawType == 1 ? 0 : 1);
}

int VelkarisSettingScene::getBgmVolume() const
{
    return percentOf(corvane::CommonSoundManager::getInstance()->getBgmVolume());
}

int VelkarisSettingScene::getSeVolume() const
{
    return percentOf(corvane::CommonSoundManager::getInstance()->getSeVolume());
}

int VelkarisSettingScene::getVoiceVolume() const
{
    return percentOf(corvane::CommonSoundManager::getInstance()->getVoiceVolume());
}

int VelkarisSettingScene::getCurrentDrawType() const
{
    return m_currentDrawType;
}

KanvoHeaderLayer* VelkarisSettingScene::getHeader() const
{
    return m_header;
}

KanvoFooterLayer* VelkarisSettingScene::getFooter() const
{
    return m_footer;
}

VelkarisLoadingLayer* VelkarisSettingScene::getLoadingLayer() const
{
    return m_loadingLayer;
}

void VelkarisSettingScene::startRequest(int requestType)
{
    // Any type other than these two starts nothing. The loading layer goes along with the request,
    // so startLoadingLayer must have set m_loadingLayer first.
    if (requestType == kReadRequest) {
        VelkarisSettingInitNetworkManager::getInstance()->executeWith(this, m_loadingLayer);
    } else if (requestType == kUpdateRequest) {
        VelkarisSettingUpdateNetworkManager::getInstance()->executeWith(this, m_loadingLayer, m_requestedDrawType);
    }
}

void VelkarisSettingScene::startLoadingLayer(int requestType)
{
    // Held, not only pointed at: a layer that removed itself after a success
    // stays readable until the next request replaces it.
    if (m_loadingLayer != nullptr) {
        // Gives up only this screen's own hold on the old layer, before the pointer to it is
        // overwritten.
        m_loadingLayer->release();
    }
    m_loadingLayer = VelkarisLoadingLayer::create(requestType);
    // With no layer there is no onStartLoading callback, so no request is sent. The member is null
    // by now, so neither the destructor nor the next call releases anything.
    if (m_loadingLayer == nullptr) {
        return;
    }
    // Balanced by the release at the next request or in the destructor.
    m_loadingLayer->retain();
    // Set before the layer joins the screen, so that callbacks it makes from then on have a
    // receiver.
    m_loadingLayer->setDelegate(this);
    m_loadingLayer->setVisible(true);
    m_loadingLayer->startAnimation();
    addChild(m_loadingLayer);
}

ui::Widget* VelkarisSettingScene::layoutWidget(const std::string& name)
{
    // Null covers three cases: no layout, no child of that name, and a child that is not a widget.
    // Callers have to test the result, or cast it and test that.
    eng::Node* layout = getChildByTag(kLayoutTag);
    return layout == nullptr ? nullptr : dynamic_cast<ui::Widget*>(layout->getChildByName(name));
}

} // namespace velkaris
