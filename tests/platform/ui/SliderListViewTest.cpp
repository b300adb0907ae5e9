/*
 * Tests the slider and the list view through simulated touches at scene coordinates, with expected
 * values worked out from the widgets' boxes. Listeners record each event as a number together with
 * the state the widget shows at that moment, so both the order of events and the timing of the
 * update are checked. The list tests cover stacking, selection by touch, disabled rows, template
 * items and scrolling to an item.
 */
#include "UiTestScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Type = ui::Widget::TouchEventType;

class SliderListViewTest : public UiTestScene {};

// The percent is the touch's place along the box: x = 220 gives (220 - 120) / 400 = 25 and x = 440
// gives 80. Positions beyond the ends are held at 100 and 0.
TEST_F(SliderListViewTest, SliderFollowsTheTouchAndReportsEveryPhase)
{
    ui::Slider* slider = ui::Slider::create();
    slider->setContentSize(eng::Size(400, 40));
    slider->setPosition(320, 500); // box 120..520
    // A start value that none of the touches below produces, so each recorded percent must come
    // from the touch itself.
    slider->setPercent(70);
    scene()->addChild(slider);
    std::vector<std::pair<int, int>> events; // (type, percent)
    slider->addTouchEventListener([&](eng::Ref* sender, Type type) {
        events.emplace_back(static_cast<int>(type), static_cast<ui::Slider*>(sender)->getPercent());
    });
    int changes = 0;
    slider->addEventListener([&](eng::Ref*, ui::Slider::EventType) { ++changes; });

    touchBegan(220, 500);
    touchMoved(440, 510);
    touchMoved(700, 510);
    touchMoved(-50, 500);
    // On the bar at what would be 75 percent, yet the value stays at the 0 of the last move.
    touchEnded(420, 500);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{0, 25}, {1, 80}, {1, 100}, {1, 0}, {2, 0}}))
        << "the end does not move it; each event sees the new percent";
    // One change for the first touch and one for each of the three moves; the release adds none.
    EXPECT_EQ(changes, 4);

    events.clear();
    touchBegan(320, 500);
    // Far above the bar but at the same x, so the slider still follows and keeps 50; releasing
    // there ends the touch with code 3 instead of 2.
    touchMoved(320, 700);
    touchEnded(320, 700);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{0, 50}, {1, 50}, {3, 50}})) << "released off the bar";

    events.clear();
    tap(600, 500);
    EXPECT_TRUE(events.empty()) << "a touch that begins off the bar is not the slider's";
    slider->setPercent(140);
    EXPECT_EQ(slider->getPercent(), 100);
    slider->setPercent(-3);
    EXPECT_EQ(slider->getPercent(), 0);
}

// An empty row of fixed width 200 for the list tests. In a list 300 wide it is centred at x = (300
// - 200) / 2 = 50.
ui::Layout* item(float height)
{
    ui::Layout* layout = ui::Layout::create();
    layout->setContentSize(eng::Size(200, height));
    return layout;
}

TEST_F(SliderListViewTest, ListViewStacksItemsFromTheTop)
{
    ui::ListView* list = ui::ListView::create();
    list->setContentSize(eng::Size(300, 400));
    list->setItemsMargin(10);
    ui::Layout* a = item(100);
    ui::Layout* b = item(150);
    ui::Layout* c = item(50);
    // The second and third rows are added out of order on purpose: inserting at index 1 has to
    // push the last row down.
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(c);
    list->insertCustomItem(b, 1);
    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getItem(1), b);
    EXPECT_EQ(list->getItem(3), nullptr);
    EXPECT_EQ(list->getIndex(c), 2);
    EXPECT_EQ(list->getIndex(list), -1);
    // 100 + 10 + 150 + 10 + 50 = 320: shorter than the view, so the inner
    // container is the view's height and the items start at its top.
    EXPECT_EQ(list->getInnerContainerSize(), eng::Size(300, 400));
    // Each y is the row's bottom edge, counted down from the container's height: 400 - 100 = 300,
    // then 300 - 10 - 150 = 140, then 140 - 10 - 50 = 80.
    EXPECT_EQ(a->getPosition(), eng::Vec2(50, 300));
    EXPECT_EQ(b->getPosition(), eng::Vec2(50, 140));
    EXPECT_EQ(c->getPosition(), eng::Vec2(50, 80));

    // Now 320 + 10 + 200 = 530 exceeds the view, so the container grows and the first row moves to
    // 530 - 100 = 430.
    list->pushBackCustomItem(item(200));
    EXPECT_EQ(list->getInnerContainerSize(), eng::Size(300, 530));
    EXPECT_EQ(a->getPosition(), eng::Vec2(50, 430));

    list->removeItem(0);
    // An index past the end is ignored, as the count of 3 below shows. What remains is 150 + 10 +
    // 50 + 10 + 200 = 420 high, with the new first row at 420 - 150 = 270.
    list->removeItem(7);
    EXPECT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(b->getPosition(), eng::Vec2(50, 270)) << "420 high: b now at the top";
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
}

// Event code 0 is the start of a selection and 1 its end. The selected index is already up to date
// when the listener runs.
TEST_F(SliderListViewTest, ListViewReportsSelectionOfTheTouchedItem)
{
    ui::ListView* list = ui::ListView::create();
    list->setContentSize(eng::Size(300, 400));
    list->setPosition(100, 100);
    scene()->addChild(list);
    for (int i = 0; i < 3; ++i) {
        list->pushBackCustomItem(item(100));
    }
    // An item that holds a button: the button's touches select its item too.
    ui::Layout* withButton = item(100);
    ui::Button* button = ui::Button::create();
    button->setContentSize(eng::Size(100, 50));
    button->setPosition(100, 50);
    withButton->addChild(button);
    list->pushBackCustomItem(withButton);
    std::vector<std::pair<int, long>> events;
    list->addEventListener([&](eng::Ref* sender, ui::ListView::EventType type) {
        events.emplace_back(static_cast<int>(type), static_cast<ui::ListView*>(sender)->getCurSelectedIndex());
    });
    std::vector<int> buttonCodes;
    button->addTouchEventListener([&](eng::Ref*, Type type) { buttonCodes.push_back(static_cast<int>(type)); });
    EXPECT_EQ(list->getCurSelectedIndex(), -1);

    // Items from the top of the view (y 500): 0 at 400..500, 1 at 300..400, ...
    tap(250, 350);
    EXPECT_EQ(events, (std::vector<std::pair<int, long>>{{0, 1}, {1, 1}}));

    events.clear();
    // The last row covers y 100..200 and its button is centred at (250, 150), so this tap lands on
    // the button. Both listeners hear of it: the button gets its own begin and end, the list a
    // full selection of index 3.
    tap(250, 150);
    EXPECT_EQ(events, (std::vector<std::pair<int, long>>{{0, 3}, {1, 3}}));
    EXPECT_EQ(buttonCodes, (std::vector<int>{0, 2}));

    events.clear();
    touchBegan(250, 450);
    touchEnded(250, 250);
    EXPECT_EQ(events, (std::vector<std::pair<int, long>>{{0, 0}})) << "released on another item: no end";

    events.clear();
    touchBegan(250, 450);
    // The finger stays inside row 0 (400..500), so it is the movement that prevents the end event,
    // not the place of the release.
    touchMoved(250, 420);
    touchEnded(250, 420);
    EXPECT_EQ(events, (std::vector<std::pair<int, long>>{{0, 0}})) << "a drag selects nothing";
}

TEST_F(SliderListViewTest, ADisabledRowCannotBeChosen)
{
    ui::ListView* list = ui::ListView::create();
    list->setContentSize(eng::Size(300, 400));
    list->setPosition(100, 100);
    scene()->addChild(list);
    // Rows as the quest list builds them: a plain wrapper holding the row;
    // a row without vitality is disabled (and greyed).
    for (int i = 0; i < 3; ++i) {
        // The wrapper stays enabled in every row and the inner row fills it completely; only the
        // inner row of index 1 is switched off, and that alone must keep the wrapper from being
        // selected.
        ui::Layout* wrapper = item(100);
        wrapper->setName(std::to_string(100 + i));
        ui::Layout* row = item(100);
        row->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        row->setPosition(100, 50);
        row->setEnabled(i != 1);
        wrapper->addChild(row);
        list->pushBackCustomItem(wrapper);
    }
    std::vector<std::pair<int, long>> events;
    list->addEventListener([&](eng::Ref* sender, ui::ListView::EventType type) {
        events.emplace_back(static_cast<int>(type), static_cast<ui::ListView*>(sender)->getCurSelectedIndex());
    });
    tap(250, 350);
    EXPECT_TRUE(events.empty()) << "the grey row takes no touch";
    EXPECT_EQ(list->getCurSelectedIndex(), -1);
    tap(250, 250);
    EXPECT_EQ(events, (std::vector<std::pair<int, long>>{{0, 2}, {1, 2}}));
    // The cast to an unsigned index is valid only because a row is selected here; -1 would turn
    // into a huge number.
    EXPECT_EQ(list->getItem(static_cast<std::size_t>(list->getCurSelectedIndex()))->getName(), "102");
}

TEST_F(SliderListViewTest, ListViewItemsFromATemplateAndASelectionThatFollowsItsItem)
{
    ui::ListView* list = ui::ListView::create();
    list->setContentSize(eng::Size(300, 250));
    list->setPosition(100, 100);
    scene()->addChild(list);
    // Without a template the call only logs a line and adds nothing.
    list->pushBackDefaultItem();
    EXPECT_TRUE(eng::Log::getInstance()->contains("ListView: no item model"));
    EXPECT_TRUE(list->getItems().empty());

    ui::Layout* model = item(100);
    model->setName("row");
    ui::Text* label = ui::Text::create("-");
    label->setName("num");
    model->addChild(label);
    list->setItemModel(model);
    // Each new row is a copy of the template including its child, which is why the label is looked
    // up by name in the newest row and can be changed without touching the others.
    for (int i = 0; i < 4; ++i) {
        list->pushBackDefaultItem();
        dynamic_cast<ui::Text*>(list->getItems().back()->getChildByName("num"))->setString(std::to_string(i));
    }
    // Added after the others were numbered, so it still shows the template's "-" and moves the row
    // reading "3" to index 4.
    list->insertDefaultItem(0);
    ASSERT_EQ(list->getItems().size(), 5u);
    EXPECT_EQ(dynamic_cast<ui::Text*>(list->getItem(0)->getChildByName("num"))->getString(), "-");
    EXPECT_EQ(dynamic_cast<ui::Text*>(list->getItem(4)->getChildByName("num"))->getString(), "3");
    EXPECT_EQ(label->getString(), "-") << "the template stays as it was";
    EXPECT_EQ(list->getInnerContainerSize(), eng::Size(300, 500));

    // Items from the top of the view (y 350): item 1 at 150..250.
    tap(250, 200);
    EXPECT_EQ(list->getCurSelectedIndex(), 1);
    ui::Widget* chosen = list->getItem(1);
    // The selection belongs to the row, not to the number: inserting above moves it from 1 to 2,
    // two removals bring it to 0, and the third removes the selected row itself.
    list->insertCustomItem(item(100), 0);
    EXPECT_EQ(list->getItem(static_cast<std::size_t>(list->getCurSelectedIndex())), chosen);
    list->removeItem(0);
    list->removeItem(0);
    EXPECT_EQ(list->getItem(static_cast<std::size_t>(list->getCurSelectedIndex())), chosen);
    list->removeItem(0);
    EXPECT_EQ(list->getCurSelectedIndex(), -1) << "its item is gone";

    // Scrolled to an item: its top edge at the view's top, within bounds.
    for (int i = 0; i < 3; ++i) {
        list->pushBackDefaultItem();
    }
    ASSERT_EQ(list->getItems().size(), 6u); // 600 high in a 250 high view
    // y runs from 250 - 600 = -350 to 0. Row 2 starts 200 below the top, so y is -350 + 200 =
    // -150; row 5 would need 150 and is held at 0.
    list->jumpToItem(2);
    EXPECT_EQ(list->getInnerContainerPosition(), eng::Vec2(0, -150));
    list->jumpToItem(5);
    EXPECT_EQ(list->getInnerContainerPosition(), eng::Vec2(0, 0)) << "the last items cannot reach the top";
    list->scrollToItem(0, 0.5f, false);
    // 30 frames cover the full 0.5 s of the scroll.
    frames(30);
    EXPECT_EQ(list->getInnerContainerPosition(), eng::Vec2(0, -350));
    // No such row, so nothing moves; treating it as the last row would have given 0.
    list->jumpToItem(9);
    EXPECT_EQ(list->getInnerContainerPosition(), eng::Vec2(0, -350));
}

} // namespace
