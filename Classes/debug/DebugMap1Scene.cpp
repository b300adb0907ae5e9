/*
 * Shows a tile map that a finger scrolls, with two menus attached to it so that they travel along.
 * init builds the map under fixed tags, and the later methods find it again through those tags
 * instead of a stored pointer. onEnter starts the loop of one button; onTouchBegan notes where the
 * finger landed, and onTouchMoved hands that point to DebugPageUtils::dragScroll, which moves the
 * map and brings the point up to date. Both buttons report to clickNext0, which tells them apart
 * by tag.
 */
#include "debug/DebugMap1Scene.h"

#include "debug/DebugPageUtils.h"
#include "debug/DebugScene.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/nodes/Menu.h"
#include "platform/engine/nodes/MenuItemImage.h"
#include "platform/engine/nodes/MenuItemSprite.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/ui/TMXLayer.h"
#include "platform/ui/TMXTiledMap.h"

namespace velkaris {

namespace {

// The drag's state, kept between visits.
float touchBeginX = 0.0f;
float touchBeginY = 0.0f;
// dragScroll writes the latest step here on each move, while the begin pair above holds the point
// the next step is measured from.
float moveX = 0.0f;
float moveY = 0.0f;

const char* const kButton = "debug_next0.png";
const char* const kGroundLayer = "Ground";

// The tile's place in the map's space; (0, 0) when there is no such tile.
eng::Vec2 tilePosition(ui::TMXLayer* ground, float x, float y)
{
    // x and y count tiles, not points; a missing layer takes the same way out as a missing tile.
    const eng::Sprite* tile = ground != nullptr ? ground->getTileAt(eng::Vec2(x, y)) : nullptr;
    return tile != nullptr ? tile->getPosition() : eng::Vec2(0.0f, 0.0f);
}

} // namespace

const char* const DebugMap1Scene::kMapFile = "map/desert.tmx";

eng::Scene* DebugMap1Scene::createScene() { return DebugPageUtils::sceneWith(create()); }

DebugMap1Scene* DebugMap1Scene::create() { return eng::createObject<DebugMap1Scene>(); }

DebugMap1Scene::DebugMap1Scene() = default;

DebugMap1Scene::~DebugMap1Scene() = default;

bool DebugMap1Scene::init()
{
    if (!CommonXTLayer::init()) {
        return false;
    }
    ui::TMXTiledMap* map = ui::TMXTiledMap::create(kMapFile);
    // Without the map the page still comes up, with no buttons; onEnter and the touch methods cope
    // with the absent child.
    if (map != nullptr) {
        map->setPosition(0.0f, 0.0f);
        addChild(map, 0, kMapTag);
        ui::TMXLayer* ground = map->getLayer(kGroundLayer);

        // The item stays at its menu's origin and the menu carries the tile's position, so the
        // loop's steps start from the tile.
        eng::MenuItemSprite* moving =
            eng::MenuItemSprite::create(eng::Sprite::create(kButton), eng::Sprite::create(kButton), this,
                                        &DebugMap1Scene::clickNext0);
        moving->setTag(kMovingButtonTag);
        eng::Menu* movingMenu = eng::Menu::create(moving, nullptr);
        movingMenu->setPosition(tilePosition(ground, 4.0f, 13.0f));
        map->addChild(movingMenu, 0, kMovingMenuTag);

        // Placed the other way round: the item carries the tile's position and its menu sits at
        // (0, 0) of the map.
        eng::MenuItemImage* still =
            eng::MenuItemImage::create(kButton, kButton, [this](eng::Ref* sender) { clickNext0(sender); });
        still->setPosition(tilePosition(ground, 18.0f, 25.0f));
        still->setTag(kStillButtonTag);
        eng::Menu* stillMenu = eng::Menu::create(still, nullptr);
        stillMenu->setPosition(0.0f, 0.0f);
        map->addChild(stillMenu, 0, kStillMenuTag);
    }
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    return true;
}

void DebugMap1Scene::onEnter()
{
    CommonXTLayer::onEnter();
    DebugPageUtils::runButtonLoop(this);
}

void DebugMap1Scene::onExit() { CommonXTLayer::onExit(); }

bool DebugMap1Scene::isInitKanvostudioActionRelease() { return true; }

std::string DebugMap1Scene::getPlayDefaultBgm() { return "bgm/battle_user1"; }

void DebugMap1Scene::clickNext0(eng::Ref* sender)
{
    // A null sender, or one that is not a node, casts to null and ends in the miss branch too.
    const auto* button = dynamic_cast<const eng::Node*>(sender);
    if (button == nullptr || button->getTag() != kStillButtonTag) {
        eng::log("はずれですよ。残念！！");
        return;
    }
    eng::Director::getInstance()->replaceScene(DebugScene::createScene());
}

bool DebugMap1Scene::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    const eng::Vec2 location = touch->getLocation();
    auto* map = dynamic_cast<ui::TMXTiledMap*>(getChildByTag(kMapTag));
    ui::TMXLayer* ground = map != nullptr ? map->getLayer(kGroundLayer) : nullptr;
    const eng::Sprite* tile = ground != nullptr ? ground->getTileAt(eng::Vec2(0.0f, 13.0f)) : nullptr;
    if (tile != nullptr) {
        eng::log("aaa.size x,y=%f,%f", static_cast<double>(tile->getPositionX()),
                 static_cast<double>(tile->getPositionY()));
        if (tile->getBoundingBox().containsPoint(location)) {
            eng::log("touchされたよ");
        }
    }
    // Each drag starts from its own first point: after a drag that ended at x 500, a touch at x
    // 100 would otherwise give a first step of -400 and make the map jump.
    touchBeginX = location.x;
    touchBeginY = location.y;
    return CommonXTLayer::onTouchBegan(touch, event);
}

void DebugMap1Scene::onTouchMoved(eng::Touch* touch, eng::Event* event)
{
    DebugPageUtils::dragScroll(getChildByTag(kMapTag), m_visibleSize, touch->getLocation(), &touchBeginX,
                               &touchBeginY, &moveX, &moveY);
    eng::log("touch moved");
    CommonXTLayer::onTouchMoved(touch, event);
}

void DebugMap1Scene::onTouchEnded(eng::Touch* touch, eng::Event* event)
{
    eng::log("touch ended");
    CommonXTLayer::onTouchEnded(touch, event);
}

void DebugMap1Scene::onTouchCancelled(eng::Touch* touch, eng::Event* event)
{
    eng::log("touch cancelled");
    CommonXTLayer::onTouchCancelled(touch, event);
}

} // namespace velkaris
