/*
 * Shows a picture that a finger scrolls, carrying a button that keeps moving on it. init hangs the
 * menu on the picture and not on the page, and onEnter then starts the button's loop through the
 * tags init has set. onTouchBegan stores the first point of a drag, and onTouchMoved lets
 * DebugPageUtils::dragScroll turn each later point into a step of the picture. A tap on the button
 * leaves for a new DebugScene.
 */
#include "debug/DebugQuestMap1Scene.h"

#include "debug/DebugPageUtils.h"
#include "debug/DebugScene.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/nodes/Menu.h"
#include "platform/engine/nodes/MenuItemSprite.h"
#include "platform/engine/nodes/Sprite.h"

namespace velkaris {

namespace {

// The drag's state, kept between visits; apart from the tile-map scene's.
float touchBeginX_1 = 0.0f;
float touchBeginY_1 = 0.0f;
float moveX_1 = 0.0f;
float moveY_1 = 0.0f;

const char* const kButton = "debug_next_orb.png";

} // namespace

eng::Scene* DebugQuestMap1Scene::createScene() { return DebugPageUtils::sceneWith(create()); }

DebugQuestMap1Scene* DebugQuestMap1Scene::create() { return eng::createObject<DebugQuestMap1Scene>(); }

DebugQuestMap1Scene::DebugQuestMap1Scene() = default;

DebugQuestMap1Scene::~DebugQuestMap1Scene() = default;

bool DebugQuestMap1Scene::init()
{
    if (!CommonXTLayer::init()) {
        return false;
    }
    eng::Sprite* background = eng::Sprite::create("images/caution_1.png");
    // dragScroll's limits take the node's position as its lower-left corner. A sprite's default
    // anchor is its centre, which would put the limits off by half the picture.
    background->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    addChild(background, 0, kBackgroundTag);
    eng::MenuItemSprite* button = eng::MenuItemSprite::create(eng::Sprite::create(kButton),
                                                              eng::Sprite::create(kButton), this,
                                                              &DebugQuestMap1Scene::clickNext0);
    button->setTag(kButtonTag);
    eng::Menu* menu = eng::Menu::create(button, nullptr);
    const eng::Size size = background->getContentSize();
    // Percent of the picture, not of the screen: 500 x 400 gives (100, 120).
    menu->setPosition(size.width * 20.0f / 100.0f, size.height * 30.0f / 100.0f);
    background->addChild(menu, 0, kMenuTag);
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    return true;
}

void DebugQuestMap1Scene::onEnter()
{
    CommonXTLayer::onEnter();
    // Needs the tags 100, 300 and 200 on picture, menu and button; change one in the header alone
    // and the button stands still.
    DebugPageUtils::runButtonLoop(this);
}

void DebugQuestMap1Scene::onExit() { CommonXTLayer::onExit(); }

bool DebugQuestMap1Scene::isInitKanvostudioActionRelease() { return true; }

std::string DebugQuestMap1Scene::getPlayDefaultBgm() { return "bgm/battle_user1"; }

void DebugQuestMap1Scene::clickNext0(eng::Ref*)
{
    eng::Director::getInstance()->replaceScene(DebugScene::createScene());
}

bool DebugQuestMap1Scene::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    const eng::Vec2 location = touch->getLocation();
    touchBeginX_1 = location.x;
    touchBeginY_1 = location.y;
    // The base's answer decides whether this touch's moves are sent here at all.
    return CommonXTLayer::onTouchBegan(touch, event);
}

void DebugQuestMap1Scene::onTouchMoved(eng::Touch* touch, eng::Event* event)
{
    // The begin pair goes in by pointer so that dragScroll can advance it: each call then sees the
    // step since the last event, not since the touch began.
    DebugPageUtils::dragScroll(getChildByTag(kBackgroundTag), m_visibleSize, touch->getLocation(), &touchBeginX_1,
                               &touchBeginY_1, &moveX_1, &moveY_1);
    eng::log("touch moved");
    CommonXTLayer::onTouchMoved(touch, event);
}

void DebugQuestMap1Scene::onTouchEnded(eng::Touch* touch, eng::Event* event)
{
    eng::log("touch ended");
    CommonXTLayer::onTouchEnded(touch, event);
}

void DebugQuestMap1Scene::onTouchCancelled(eng::Touch* touch, eng::Event* event)
{
    eng::log("touch cancelled");
    CommonXTLayer::onTouchCancelled(touch, event);
}

} // namespace velkaris
