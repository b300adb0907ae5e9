/*
 * Builds a vertical list, wraps rows for it, animates them in and plays the choice of one. A row's
 * position is relative to its wrapper, so the slide moves the row while the list lays out the
 * wrapper. A chosen item is therefore the wrapper, whose name carries the row's key.
 */
#include "quest/QuestListRows.h"

#include "common/ui/CommonSoundManager.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/EaseBackIn.h"
#include "platform/engine/actions/EaseCircleActionOut.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widget.h"

namespace velkaris {

namespace {

const float kSlideSeconds = 0.25f;
const float kChosenScale = 1.1f;
const float kChosenSeconds = 0.12f;
const float kListFadeSeconds = 0.2f;

// The middle of a wrapper of the row's size: a 640 by 150 row goes to (320, 75), which with a
// centred anchor fills the wrapper exactly.
eng::Vec2 placeOf(const ui::Widget* row)
{
    const eng::Size& size = row->getContentSize();
    return eng::Vec2(size.width / 2, size.height / 2);
}

} // namespace

ui::ListView* QuestListRows::createListView(const eng::Size& visibleSize, int rowCount)
{
    ui::ListView* list = ui::ListView::create();
    list->setDirection(ui::ScrollView::Direction::VERTICAL);
    list->setContentSize(eng::Size(visibleSize.width, visibleSize.height * 0.7f));
    list->setInnerContainerSize(eng::Size(visibleSize.width, kRowHeight * rowCount));
    list->setAnchorPoint(eng::Vec2(0.0f, 1.0f));
    // The anchor is the top left corner, so on a screen 1000 high the list reaches from 800 down
    // to 100.
    list->setPosition(eng::Vec2(0.0f, visibleSize.height * 0.8f));
    return list;
}

void QuestListRows::slideIn(ui::Widget* row, float delay, float visibleWidth)
{
    row->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Vec2 place = placeOf(row);
    row->setPosition(eng::Vec2(place.x + visibleWidth, place.y));
    // Without cascading, the row's children would stay opaque while the row itself is transparent.
    row->setCascadeOpacityEnabled(true);
    row->setOpacity(0);
    row->runAction(
        eng::Sequence::create(eng::DelayTime::create(delay),
                              eng::EaseCircleActionOut::create(eng::Spawn::create(
                                  eng::FadeIn::create(kSlideSeconds), eng::MoveTo::create(kSlideSeconds, place))),
                              nullptr));
}

void QuestListRows::placeAtOnce(ui::Widget* row)
{
    row->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    row->setPosition(placeOf(row));
}

void QuestListRows::addRow(ui::ListView* list, ui::Widget* row, const std::string& key)
{
    ui::Layout* wrapper = ui::Layout::create();
    const eng::Size& size = row->getContentSize();
    wrapper->setContentSize(size);
    wrapper->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    wrapper->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    wrapper->addChild(row);
    wrapper->setName(key);
    list->pushBackCustomItem(wrapper);
}

ui::Widget* QuestListRows::chosenItem(ui::ListView* list, ui::ListView::EventType type)
{
    if (type != ui::ListView::EventType::ON_SELECTED_ITEM_END || list->getCurSelectedIndex() < 0) {
        return nullptr;
    }
    // For rows added through addRow this is the wrapper, and its name is the key given there.
    return list->getItem(static_cast<std::size_t>(list->getCurSelectedIndex()));
}

void QuestListRows::playChoice(ui::Widget* item, ui::ListView* list, const std::function<void()>& handOver)
{
    corvane::CommonSoundManager::getInstance()->playSe("se/Decision", true);
    item->runAction(eng::EaseBackIn::create(eng::ScaleTo::create(kChosenSeconds, kChosenScale)));
    // The list's fade outlasts the item's growth of 0.12 s, so handOver runs when both have ended.
    list->runAction(
        eng::Sequence::create(eng::FadeOut::create(kListFadeSeconds), eng::CallFunc::create(handOver), nullptr));
}

} // namespace velkaris
