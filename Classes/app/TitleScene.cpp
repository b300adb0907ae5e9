/*
 * Builds the title screen and sends the player on after a tap. init adds the flash, the layout,
 * the top visual, the version label and the "next" button; an accepted release on that button
 * starts the tap animation, and its end callback picks the next screen from the user cache. The
 * button and its layout animation are borrowed from SingletonKanvostudioManager: init attaches
 * them and onExit gives them back. The top visual's tag doubles as the record that a tap was
 * accepted.
 */
#include "app/TitleScene.h"

#include "ui/VelkarisEffectUtils.h"

#include "api/SingletonUserCache.h"
#include "app/EAGLViewIF.h"
#include "app/SingletonKanvostudioManager.h"
#include "common/app/CommonAppManager.h"
#include "common/native/CommonNativeInfoManager.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/textures/Label.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/ui/LayoutAnimation.h"
#include "platform/ui/LayoutAnimationManager.h"
#include "platform/ui/LayoutReader.h"
#include "ui/VelkarisSceneFlow.h"
#include "ui/VelkarisSprite.h"

namespace velkaris {

namespace {

using LoadType = WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE;

const LoadType kMyPage = WEBVIEW_LOAD_MYPAGE;
const LoadType kTutorialPage = WEBVIEW_LOAD_TUTORIAL;

const char kWhiteDotImage[] = "images/common_whiteDot.png";
const char kTitleLayout[] = "ccs/TitleUi_1/TitleUi_1.json";
const char kLoopEffectLayout[] = "ccs/TitleLoopEffect/TitleLoopEffect.json";
const char kLoopEffectFile[] = "TitleLoopEffect.json";
const char kLoopAnimation[] = "TitleLoop";
const char kNextButton[] = "next";
const char kTopVisualEffect[] = "top_visual";
const char kShortResolution[] = "iPhone4";
const char kTitleVoice[] = "voice/Velcaris_effected_01";
const char kTapSound[] = "se/titlebottan";
// The other children are added without an order, so this high one keeps the flash in front of
// them.
const int kWhiteFlashOrder = 1000;
const float kWhiteFlashSeconds = 0.5f;
const float kTapGuardSeconds = 0.15f;

} // namespace

eng::Scene* TitleScene::createScene()
{
    eng::Scene* scene = eng::Scene::create();
    TitleScene* layer = create();
    if (scene != nullptr && layer != nullptr) {
        scene->addChild(layer);
    }
    return scene;
}

TitleScene* TitleScene::create() { return eng::createObject<TitleScene>(); }

TitleScene::TitleScene() = default;

TitleScene::~TitleScene() = default;

bool TitleScene::init()
{
    if (!CommonFrameLayer::init()) {
        return false;
    }
    const eng::Size size = getContentSize();

    // One white pixel stretched over the screen, fading the title in.
    VelkarisSprite* flash = VelkarisSprite::create();
    if (flash != nullptr) {
        flash->setTexture(kWhiteDotImage);
        flash->setPosition(0.0f, 0.0f);
        flash->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        // The scale equals the size because the image is one pixel: a layer 640 wide gives an x
        // scale of 640. With the anchor in the corner at the origin, the pixel grows to cover
        // exactly the layer.
        flash->setScaleX(size.width);
        flash->setScaleY(size.height);
        addChild(flash, kWhiteFlashOrder);
        flash->runAction(eng::FadeOut::create(kWhiteFlashSeconds));
    }

    ui::Widget* layout = ui::LayoutReader::getInstance()->widgetFromJsonFile(kTitleLayout);
    if (layout != nullptr) {
        addChild(layout);
    }

    // The screen still comes up without this player, but "next" then does nothing, because the way
    // on runs through the end of the player's tap animation.
    m_topVisualPlayer = VelkarisEffectUtils::createEffectPlayer(kTopVisualEffect);
    if (m_topVisualPlayer != nullptr) {
        m_topVisualPlayer->setPosition(size.width / 2.0f, size.height / 2.0f);
        m_topVisualPlayer->setTag(kTopVisualTag);
        m_topVisualPlayer->play(isShortScreen() ? "top_visual_640x960/anime" : "top_visual_640_1136/anime", 0, 0);
        addChild(m_topVisualPlayer);
    }

    eng::Label* version = eng::Label::createWithSystemFont(
        "Version : " + corvane::CommonNativeInfoManager::getInstance()->getAppVersion(), "Arial", 34);
    // Placed by fractions of the visible size, so it keeps its relative spot on each screen shape:
    // 640 by 1136 gives (480, 56.8).
    version->setPosition(m_visibleSize.width * 0.75f, m_visibleSize.height * 0.05f);
    version->setTextColor(eng::Color4B(255, 255, 255, 255));
    version->enableOutline(eng::Color4B(0, 0, 0, 255), 5);
    addChild(version);

    addLoopEffect();

    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) { onTouchCancelled(touch, event); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    m_tapGuard = false;
    return true;
}

void TitleScene::addLoopEffect()
{
    SingletonKanvostudioManager* holder = SingletonKanvostudioManager::getInstance();
    // The layout file is read only while the holder is empty. If reading fails, the setter ignores
    // the null and the next title screen tries again.
    if (holder->getTitleLoopEffect() == nullptr) {
        holder->setTitleLoopEffect(ui::LayoutReader::getInstance()->widgetFromJsonFile(kLoopEffectLayout));
    }
    ui::Widget* loopEffect = holder->getTitleLoopEffect();
    if (loopEffect == nullptr) {
        return;
    }
    addChild(loopEffect);
    loopEffect->setCascadeOpacityEnabled(true);
    // The layout animation brings it in.
    loopEffect->setOpacity(0);
    // The button is shared but the callback belongs to one screen, so each title screen has to
    // bind it anew; onExit unbinds it.
    auto* next = dynamic_cast<ui::Widget*>(loopEffect->getChildByName(kNextButton));
    if (next != nullptr) {
        next->addTouchEventListener(
            [this](eng::Ref* sender, ui::Widget::TouchEventType type) { onClickNext(sender, type); });
    }

    // The first title screen starts the animation by name and stores what it gets; later ones
    // replay the stored object. Either way it starts after the opacity was set to 0, since the
    // animation is what makes the button visible.
    ui::LayoutAnimation* loop = holder->getTitleLoopEffectActionLoop();
    if (loop == nullptr) {
        holder->setTitleLoopEffectActionLoop(
            ui::LayoutAnimationManager::getInstance()->playActionByName(kLoopEffectFile, kLoopAnimation));
    } else {
        loop->play();
    }
}

void TitleScene::onEnter()
{
    CommonFrameLayer::onEnter();
    IF::EAGLViewIF::setTouchEvent(false);
    corvane::CommonSoundManager::getInstance()->playVoice(kTitleVoice, true);
}

void TitleScene::onExit()
{
    CommonFrameLayer::onExit();
    SingletonKanvostudioManager* holder = SingletonKanvostudioManager::getInstance();
    // The stored animation is stopped but stays in the holder, ready for the play call in
    // addLoopEffect.
    if (ui::LayoutAnimation* loop = holder->getTitleLoopEffectActionLoop()) {
        loop->stop();
    }
    ui::Widget* loopEffect = holder->getTitleLoopEffect();
    // Another title screen may show the button by now; it is not ours to take.
    if (loopEffect != nullptr && loopEffect->getParent() == this) {
        // The button outlives this screen: it must not call back into it.
        if (auto* next = dynamic_cast<ui::Widget*>(loopEffect->getChildByName(kNextButton))) {
            next->addTouchEventListener(nullptr);
        }
        loopEffect->removeFromParentAndCleanup(true);
    }
}

bool TitleScene::onTouchBegan(eng::Touch*, eng::Event*)
{
    onClickButtonCommonFuncBegan();
    return true;
}

void TitleScene::onTouchMoved(eng::Touch*, eng::Event*) {}

void TitleScene::onTouchEnded(eng::Touch*, eng::Event*) {}

void TitleScene::onTouchCancelled(eng::Touch*, eng::Event*) {}

bool TitleScene::isInitKanvostudioActionRelease() { return true; }

std::string TitleScene::getPlayDefaultBgm() { return "bgm/menu"; }

void TitleScene::onClickNext(eng::Ref*, ui::Widget::TouchEventType type)
{
    // The tag is the lasting lock and the guard a brief one. Say a press comes at 0 s and the
    // release at 0.10 s: the release sets the guard, and the reset armed by the press clears it at
    // 0.15 s. A further tap is still refused, because the tag stays at 999 for the rest of this
    // screen's life.
    if (m_tapGuard || m_topVisualPlayer == nullptr || m_topVisualPlayer->getTag() == kTopVisualTappedTag) {
        return;
    }
    // Armed for each event that passes the check above, moves and cancels included, and before the
    // switch, so the release that sets the guard has also arranged for its clearing.
    runAction(eng::Sequence::create(eng::DelayTime::create(kTapGuardSeconds),
                                    eng::CallFunc::create([this] { continueTapFlagReset(); }), nullptr));
    switch (type) {
    case ui::Widget::TouchEventType::BEGAN:
        corvane::CommonSoundManager::getInstance()->playSe(kTapSound, true);
        break;
    case ui::Widget::TouchEventType::ENDED:
        m_topVisualPlayer->play(isShortScreen() ? "top_visual_640x960_tap/anime" : "top_visual_640_1136_tap/anime",
                                1, 0);
        // The only route from this screen to the next one. The callback captures this screen,
        // which also owns the choice of destination.
        m_topVisualPlayer->setPlayEndCallback([this](fx::Player* player) { ssbpCompleteCallBack(player); });
        m_topVisualPlayer->setTag(kTopVisualTappedTag);
        m_tapGuard = true;
        break;
    default:
        break;
    }
}

// The completion flag outranks the save point. With the flag at 1 and a save point of 2, the save
// point is wiped and my page opens. With any other flag value the save point decides: 0 the
// tutorial page, 1 the battle, 2 the clear screen, 3 the quest map, and an unknown value such as 7
// falls back to my page.
void TitleScene::ssbpCompleteCallBack(fx::Player*)
{
    SingletonUserCache* cache = SingletonUserCache::getInstance();
    KanvoSceneDelegate* delegate = webViewDelegate();
    VelkarisSceneFlow* flow = VelkarisSceneFlow::getInstance();
    if (cache->getTutorialCompleteFlag() == 1) {
        // Clears what an earlier tutorial run left behind, so a finished tutorial keeps no point
        // to resume from.
        cache->setTutorialSavePoint(0);
        // My page and the tutorial page are web pages, so the native screen is closed before they
        // are asked for. Save points 1 to 3 lead to native screens and go through the flow without
        // this step.
        flow->closeNativeScreen();
        onClickKanvoMenuButton(kMyPage, delegate, "");
        return;
    }
    switch (cache->getTutorialSavePoint()) {
    case 0:
        flow->closeNativeScreen();
        onClickKanvoMenuButton(kTutorialPage, delegate, "");
        break;
    case 1:
        // The tutorial battle.
        flow->openPreparation(delegate, 0, 0, 1, 1, "-1", "tutorial", true);
        break;
    case 2:
        // An earlier tutorial clear did not finish.
        flow->openTutorialClear(delegate);
        break;
    case 3:
        // The tutorial is over: the quest map with its tutorial-clear flag.
        flow->openQuestMap(delegate, false, true, {});
        break;
    default:
        flow->closeNativeScreen();
        onClickKanvoMenuButton(kMyPage, delegate, "");
        break;
    }
}

void TitleScene::continueTapFlagReset() { m_tapGuard = false; }

bool TitleScene::isTapGuard() const { return m_tapGuard; }

fx::Player* TitleScene::getTopVisualPlayer() const { return m_topVisualPlayer; }

KanvoSceneDelegate* TitleScene::webViewDelegate() { return VelkarisSceneFlow::getInstance()->getHomeScreen(); }

bool TitleScene::isShortScreen()
{
    // The match is exact: any other resolution name gets the 1136 animations. The idle and the tap
    // animation both ask here, so they come from the same size set.
    return corvane::CommonAppManager::getInstance()->getResolutionName() == kShortResolution;
}

} // namespace velkaris
