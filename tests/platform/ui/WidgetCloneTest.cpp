/*
 * Checks that Widget::clone makes a deep, independent copy: same kinds, names, order and state,
 * but separate objects. One test builds a gauge from layout JSON and changes one of three clones,
 * one taps a cloned button to see which row hears it, and one clones scrolled containers. The
 * copies join the running scene, which keeps them alive and lets touches reach them.
 */
#include "UiTestScene.h"

#include "platform/engine/nodes/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Helper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace {

using Type = ui::Widget::TouchEventType;

class WidgetCloneTest : public UiTestScene {};

// A gauge as the battle scene puts one on each card: element icons, the two
// HP bars and a caption.
const char* const kGauge = R"({"format": "velkaris-layout", "version": 1, "root":
    {"kind": "panel", "name": "gauge", "size": [120, 30], "anchor": [0.5, 0.5], "cascadeOpacity": true,
     "children": [
        {"kind": "image", "name": "elemental_31", "image": "images/balloon.png", "visible": false},
        {"kind": "image", "name": "elemental_10", "image": "images/balloon.png", "visible": false},
        {"kind": "loadingBar", "name": "hpbar_user", "size": [100, 8], "position": [60, 10], "percent": 100},
        {"kind": "loadingBar", "name": "hpbar_enemy", "size": [100, 8], "position": [60, 10], "percent": 100,
         "direction": "right", "visible": false},
        {"kind": "panel", "name": "caption", "children": [
            {"kind": "text", "name": "num", "text": "12", "fontSize": 18, "outline": {"color": [0, 0, 0, 255]}}]}
     ]}})";

TEST_F(WidgetCloneTest, ClonedGaugeKeepsItsNamedChildrenAndStandsAlone)
{
    ui::Widget* gauge = ui::LayoutReader::getInstance()->widgetFromJsonText(kGauge, "BattleGaugeUi_1.json");
    ASSERT_NE(gauge, nullptr);
    // The test holds its own reference so that the moment the model goes away is its choice; the
    // release near the end pairs with this.
    gauge->retain();
    std::vector<ui::Widget*> copies;
    // Three copies, of which the middle one is examined and changed, so that leaks into an earlier
    // or a later clone would both show.
    for (int card = 0; card < 3; ++card) {
        ui::Widget* copy = gauge->clone();
        copy->setTag(card);
        scene()->addChild(copy);
        copies.push_back(copy);
    }
    ui::Widget* copy = copies[1];
    EXPECT_EQ(copy->getName(), "gauge");
    // The "panel" root must come back as a Layout. A clone that fell back to the base Widget would
    // still have the right name and size.
    EXPECT_NE(dynamic_cast<ui::Layout*>(copy), nullptr) << "cloned as its own kind";
    EXPECT_EQ(copy->getContentSize(), eng::Size(120, 30));
    EXPECT_EQ(copy->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(copy->isCascadeOpacityEnabled());

    // Every child the card looks up, of the same kind, in the same order.
    ASSERT_EQ(copy->getChildrenCount(), gauge->getChildrenCount());
    for (std::size_t i = 0; i < gauge->getChildrenCount(); ++i) {
        EXPECT_EQ(copy->getChildren()[i]->getName(), gauge->getChildren()[i]->getName());
        // getDescription names the widget's kind, as "LoadingBar" further down shows, so this
        // compares types without a cast per child.
        EXPECT_EQ(copy->getChildren()[i]->getDescription(), gauge->getChildren()[i]->getDescription());
    }
    auto* user = dynamic_cast<ui::LoadingBar*>(copy->getChildByName("hpbar_user"));
    auto* enemy = dynamic_cast<ui::LoadingBar*>(copy->getChildByName("hpbar_enemy"));
    auto* icon = dynamic_cast<ui::ImageView*>(copy->getChildByName("elemental_31"));
    // num is a grandchild, inside the caption panel, so finding it shows that cloning goes deeper
    // than the first level.
    auto* num = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByPath(copy, "caption/num"));
    ASSERT_TRUE(user && enemy && icon && num);
    EXPECT_EQ(user->getPosition(), eng::Vec2(60, 10));
    EXPECT_EQ(enemy->getDirection(), ui::LoadingBar::Direction::RIGHT);
    EXPECT_FALSE(enemy->isVisible());
    EXPECT_EQ(num->getString(), "12");
    // The JSON gives the outline a colour but no size; 1 is the size it gets by default, and the
    // clone must carry it.
    EXPECT_EQ(num->getOutlineSize(), 1);
    EXPECT_EQ(icon->getTextureFile(), "images/balloon.png");
    // Compares pointers, not contents: the clone shares the model's texture object.
    EXPECT_EQ(icon->getTexture(), dynamic_cast<ui::ImageView*>(gauge->getChildByName("elemental_31"))->getTexture())
        << "the same picture, not a new load";

    // Driving one card's gauge leaves the model and the other cards alone.
    user->setPercent(30.833f);
    icon->setVisible(true);
    num->setString("7");
    copy->setVisible(false);
    // The model and both untouched copies must still show the values from the JSON: 100 percent, a
    // hidden icon and the text "12". State shared between clones would surface here as 30.833, a
    // visible icon or "7".
    for (ui::Widget* widget : {gauge, copies[0], copies[2]}) {
        EXPECT_FLOAT_EQ(dynamic_cast<ui::LoadingBar*>(widget->getChildByName("hpbar_user"))->getPercent(), 100);
        EXPECT_FALSE(widget->getChildByName("elemental_31")->isVisible());
        EXPECT_EQ(dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByPath(widget, "caption/num"))->getString(), "12");
        EXPECT_TRUE(widget->isVisible());
    }

    // A clone outlives its model, pictures included.
    gauge->release();
    // Clearing the pool drops the references still waiting there, so the model is not kept alive
    // by one of them. The copies stay, because the scene holds them as children.
    eng::AutoreleasePool::getInstance()->clear();
    EXPECT_NE(icon->getTexture(), nullptr);
    EXPECT_EQ(copies[2]->getChildByName("hpbar_enemy")->getDescription(), "LoadingBar");
}

TEST_F(WidgetCloneTest, CloneTakesTheTouchStateButNotAddedSprites)
{
    ui::Layout* row = ui::Layout::create();
    row->setContentSize(eng::Size(200, 60));
    ui::Button* button = ui::Button::create("images/balloon.png");
    button->setName("button");
    button->setTitleText("決定");
    button->setPosition(100, 30);
    // Bright is a look and does not switch off touches: the copy is expected to be dim yet enabled
    // and touchable, and it must answer the tap below.
    button->setBright(false);
    row->addChild(button);
    // A plain Sprite is a node but not a Widget. Cloning walks the widgets, so whatever a screen
    // adds this way has to be added again to each copy.
    row->addChild(eng::Sprite::create("images/common_whiteDot.png"), 3, "glow");
    std::vector<std::string> heard;
    // The callback finds the row through sender and not through a captured pointer. A cloned
    // callback keeps its captures, so a captured button would still be the model's one. The vector
    // is captured by reference and must outlive the taps.
    button->addTouchEventListener([&](eng::Ref* sender, Type type) {
        if (type == Type::ENDED) {
            heard.push_back(static_cast<ui::Widget*>(sender)->getParent()->getName());
        }
    });
    row->setName("model");

    ui::Widget* copy = row->clone();
    // The clone starts with the model's name, so it is renamed; otherwise heard could not tell the
    // two rows apart.
    copy->setName("copy");
    copy->setPosition(0, 500);
    scene()->addChild(copy);
    EXPECT_EQ(copy->getChildByName("glow"), nullptr) << "a sprite the screen added is not a widget";
    auto* copiedButton = dynamic_cast<ui::Button*>(copy->getChildByName("button"));
    ASSERT_NE(copiedButton, nullptr);
    EXPECT_EQ(copiedButton->getTitleText(), "決定");
    EXPECT_FALSE(copiedButton->isBright());
    EXPECT_TRUE(copiedButton->isEnabled());
    EXPECT_TRUE(copiedButton->isTouchEnabled());
    EXPECT_EQ(copiedButton->getContentSize(), button->getContentSize());

    // The copy stands at (0, 500) and its button at (100, 30) inside it, which is (100, 530) on
    // screen. The model was not added to the scene and cannot take the tap itself.
    tap(100, 530);
    EXPECT_EQ(heard, (std::vector<std::string>{"copy"})) << "its own listener, the model's callback";
}

TEST_F(WidgetCloneTest, ScrollAndListViewsCloneTheirContent)
{
    ui::ScrollView* scroll = ui::ScrollView::create();
    scroll->setContentSize(eng::Size(225, 60));
    scroll->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    scroll->setInnerContainerSize(eng::Size(250, 60));
    ui::ImageView* icon = ui::ImageView::create("images/balloon.png");
    icon->setName("icon");
    // The scroll view passes the child on to its inner container, where the checks on the copy
    // look for it.
    scroll->addChild(icon);
    scroll->jumpToRight();

    auto* scrollCopy = dynamic_cast<ui::ScrollView*>(scroll->clone());
    ASSERT_NE(scrollCopy, nullptr);
    EXPECT_EQ(scrollCopy->getDirection(), ui::ScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(scrollCopy->getInnerContainerSize(), eng::Size(250, 60));
    // Jumping to the right edge puts the container at 225 - 250 = -25, and the clone keeps that
    // scroll position instead of starting at 0.
    EXPECT_EQ(scrollCopy->getInnerContainerPosition(), eng::Vec2(-25, 0));
    ASSERT_NE(scrollCopy->getInnerContainer()->getChildByName("icon"), nullptr) << "children live in the container";
    // Exactly one child: the icon must not be copied twice, nor the container put inside itself.
    EXPECT_EQ(scrollCopy->getInnerContainer()->getChildrenCount(), 1u);

    ui::ListView* list = ui::ListView::create();
    list->setContentSize(eng::Size(300, 200));
    list->setItemsMargin(4);
    for (const char* name : {"a", "b", "c"}) {
        ui::Layout* item = ui::Layout::create();
        item->setContentSize(eng::Size(300, 100));
        item->setName(name);
        list->pushBackCustomItem(item);
    }
    // Three items of 100 with two margins of 4 make 308, more than the 200 of the view, so there
    // is a scroll position to copy.
    list->jumpToBottom();
    auto* listCopy = dynamic_cast<ui::ListView*>(list->clone());
    ASSERT_NE(listCopy, nullptr);
    ASSERT_EQ(listCopy->getItems().size(), 3u);
    EXPECT_EQ(listCopy->getItem(2)->getName(), "c");
    EXPECT_NE(listCopy->getItem(2), list->getItem(2));
    // Equal positions show that the copy's items are already laid out, with no frame run in
    // between.
    EXPECT_EQ(listCopy->getItem(2)->getPosition(), list->getItem(2)->getPosition());
    EXPECT_FLOAT_EQ(listCopy->getItemsMargin(), 4);
    EXPECT_EQ(listCopy->getInnerContainerPosition(), list->getInnerContainerPosition());
    // Removing from the copy must leave the source's three items alone, so the two item lists
    // cannot be shared.
    listCopy->removeItem(0);
    EXPECT_EQ(list->getItems().size(), 3u);
}

} // namespace
