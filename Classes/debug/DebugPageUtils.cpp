/*
 * Supplies stateless helpers to the developer pages, so the caller owns what they work on: the
 * drag's four floats come in by pointer, and new nodes become children of the node given. The
 * builders answer a failed create with null or by adding nothing. dragScroll belongs in each touch
 * move, after the scene has stored the first touch point; runButtonLoop expects the tree of tagged
 * children that a scene's init has built.
 */
#include "debug/DebugPageUtils.h"

#include "common/ui/CommonBaseLabel.h"
#include "platform/engine/actions/MoveBy.h"
#include "platform/engine/actions/RepeatForever.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/LayerColor.h"
#include "platform/engine/nodes/Menu.h"
#include "platform/engine/nodes/MenuItemImage.h"
#include "platform/engine/nodes/Scene.h"

namespace velkaris {

namespace {

const float kButtonLabelFontSize = 15.0f;

// The scroll rule of one axis: position + step, kept between the far limit
// (screen side - node side) and 0, the upper test first.
float clampScroll(float position, float step, float screenSide, float nodeSide)
{
    // On a 640 wide screen a 1000 wide node may lie between -360 and 0: -10 + 25 gives 15 and
    // stops at 0, -350 - 30 gives -380 and stops at -360.
    const float next = position + step;
    if (next > 0.0f) {
        return 0.0f;
    }
    if (next < screenSide - nodeSide) {
        return screenSide - nodeSide;
    }
    return next;
}

} // namespace

eng::Scene* DebugPageUtils::sceneWith(eng::Node* layer)
{
    eng::Scene* scene = eng::Scene::create();
    // A null layer, as from a failed create, leaves an empty scene rather than none.
    if (scene != nullptr && layer != nullptr) {
        scene->addChild(layer);
    }
    return scene;
}

eng::Vec2 DebugPageUtils::percentOf(const eng::Size& visibleSize, float a, float b)
{
    // On 640 x 960, (25, 40) gives (160, 384).
    return eng::Vec2(visibleSize.width * a / 100.0f, visibleSize.height * b / 100.0f);
}

eng::MenuItemImage* DebugPageUtils::addImageButton(eng::Node* parent, const std::string& picture,
                                                   const eng::MenuItem::Callback& callback, const eng::Vec2& position,
                                                   int tag)
{
    eng::MenuItemImage* item = eng::MenuItemImage::create(picture, picture, callback);
    if (item == nullptr) {
        return nullptr;
    }
    item->setPosition(position);
    item->setTag(tag);
    eng::Menu* menu = eng::Menu::create(item, nullptr);
    if (menu == nullptr) {
        return nullptr;
    }
    // At the origin the menu shifts nothing, so the item's position counts in the parent's own
    // space.
    menu->setPosition(0.0f, 0.0f);
    parent->addChild(menu);
    return item;
}

corvane::CommonBaseLabel* DebugPageUtils::addButtonLabel(eng::Node* button, const std::string& text)
{
    corvane::CommonBaseLabel* label = corvane::CommonBaseLabel::create();
    if (label == nullptr || button == nullptr) {
        return nullptr;
    }
    label->setString(text);
    label->setSystemFontSize(kButtonLabelFontSize);
    label->setColor(eng::Color3B::BLACK);
    // A child's place counts from its parent's lower-left corner, so half the size is the centre:
    // (100, 30) on a 200 x 60 button.
    const eng::Size size = button->getContentSize();
    label->setPosition(size.width / 2.0f, size.height / 2.0f);
    button->addChild(label);
    return label;
}

void DebugPageUtils::addBlackBackground(eng::Node* parent, const eng::Size& winSize)
{
    eng::LayerColor* black = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), winSize.width, winSize.height);
    if (black != nullptr) {
        parent->addChild(black);
    }
}

void DebugPageUtils::dragScroll(eng::Node* node, const eng::Size& visibleSize, const eng::Vec2& location,
                                float* beginX, float* beginY, float* moveX, float* moveY)
{
    *moveX = location.x - *beginX;
    *moveY = location.y - *beginY;
    *beginX = location.x;
    *beginY = location.y;
    // The step and the last point are stored before this test, so they follow the finger even when
    // there is no node to scroll.
    if (node == nullptr) {
        return;
    }
    const eng::Vec2 position = node->getPosition();
    eng::log("beforeMapPositionY=%f", position.y);
    const eng::Size size = node->getContentSize();
    node->setPosition(clampScroll(position.x, *moveX, visibleSize.width, size.width),
                      clampScroll(position.y, *moveY, visibleSize.height, size.height));
}

void DebugPageUtils::runButtonLoop(eng::Node* layer)
{
    eng::Node* scrolled = layer != nullptr ? layer->getChildByTag(100) : nullptr;
    eng::Node* menu = scrolled != nullptr ? scrolled->getChildByTag(300) : nullptr;
    eng::Node* button = menu != nullptr ? menu->getChildByTag(200) : nullptr;
    if (button == nullptr) {
        return;
    }
    // The three steps add up to (0, 0), so each 3 s round ends where it began and the loop does
    // not drift.
    button->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(1.0f, eng::Vec2(200.0f, 0.0f)), eng::MoveBy::create(1.0f, eng::Vec2(0.0f, 100.0f)),
        eng::MoveBy::create(1.0f, eng::Vec2(-200.0f, -100.0f)), nullptr)));
}

} // namespace velkaris
