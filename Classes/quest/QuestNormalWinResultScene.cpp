/*
 * Shows the items won in a battle as a paged grid of treasure boxes that open one after another,
 * then hands over to the following screen. init builds the grid's reusable slots once, and
 * entering the screen fills them with the first page. Taps are ignored until that page's pictures
 * have all reported. From then on a tap opens the boxes still closed, else turns to the next page,
 * else leaves. The count of closed boxes and the last drawn item decide between these. The result
 * response belongs to this screen until the following screen has opened.
 */
#include "quest/QuestNormalWinResultScene.h"

#include "api/requests/HttpJsonNewQuestResultSetting.h"
#include "common/app/CommonAppManager.h"
#include "common/ui/CommonAnimationManager.h"
#include "common/ui/CommonBaseLabel.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/ui/Helper.h"
#include "platform/ui/LayoutReader.h"
#include "ui/VelkarisEffectUtils.h"
#include "ui/VelkarisSceneFlow.h"
#include "ui/VelkarisSprite.h"

#include <algorithm>
#include <string>

namespace velkaris {

namespace {

const int kAreaZOrder = 2;
const int kItemsZOrder = 3;
const int kGridColumns = 4;
// Seconds between the openings of neighbouring slots: slot 0 opens at once, and slot 27 of a full
// page after 27 * 0.15 = 4.05 seconds.
const float kBoxStagger = 0.15f;
const char kBoxName[] = "ssbp_box";
const char kPictureName[] = "itemSprite";
const char kPicturePlaceholder[] = "images/loading_card_100x100.png";

// Slots are found again only by this name, so creation, drawing, tap handling and getSlot must all
// build it here. The index is zero-based within a page and not an item's index in the result.
std::string slotName(int index) { return "item" + std::to_string(index); }

ui::Widget* readLayout(const char* file)
{
    ui::Widget* layout = ui::LayoutReader::getInstance()->widgetFromJsonFile(file);
    if (layout == nullptr) {
        eng::log("QuestNormalWinResultScene: no layout %s", file);
    }
    return layout;
}

// Passes a null slot through as null, so callers can chain it onto a name lookup that found
// nothing.
ui::Widget* slotImage(eng::Node* slot)
{
    return slot != nullptr ? dynamic_cast<ui::Widget*>(slot->getChildByName("img")) : nullptr;
}

// Null also for a slot whose effect player could not be created in init; callers then treat the
// slot as one without a box.
fx::Player* slotBox(eng::Node* slot)
{
    return slot != nullptr ? dynamic_cast<fx::Player*>(slot->getChildByName(kBoxName)) : nullptr;
}

} // namespace

// Seven rows of four. It is a plain static and not a constant, because init lowers it on a small
// screen.
int QuestNormalWinResultScene::ONE_PAGE_MAX_ITEM_COUNT = 28;

eng::Scene* QuestNormalWinResultScene::createScene(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* dto,
                                                   QuestBattleModel* model,
                                                   HttpDataNewQuestResultSettingNormalResponse* result)
{
    QuestNormalWinResultScene* layer = create(delegate, dto, model, result);
    if (layer == nullptr) {
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer, 0);
    return scene;
}

QuestNormalWinResultScene* QuestNormalWinResultScene::create(KanvoSceneDelegate* delegate,
                                                             QuestNormalBattleInputDto* dto, QuestBattleModel* model,
                                                             HttpDataNewQuestResultSettingNormalResponse* result)
{
    return eng::createObject<QuestNormalWinResultScene>(delegate, dto, model, result);
}

QuestNormalWinResultScene::QuestNormalWinResultScene() = default;

// Deletes the response only while the flag says it is still owned; leave() clears the flag once
// the response has gone to the next screen, which prevents a double delete.
QuestNormalWinResultScene::~QuestNormalWinResultScene()
{
    if (m_ownsResultResponse) {
        delete m_resultResponse;
    }
}

bool QuestNormalWinResultScene::init(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* dto,
                                     QuestBattleModel* model, HttpDataNewQuestResultSettingNormalResponse* result)
{
    if (!corvane::CommonXTLayer::init()) {
        return false;
    }
    // Ownership of the response is taken only after the base init has succeeded; a null response
    // is never marked as owned.
    m_battle = QuestBattleResultInput::ofBattle(delegate, dto, model);
    m_resultResponse = result;
    m_ownsResultResponse = result != nullptr;
    const eng::Size& size = getContentSize();
    const eng::Vec2 top(size.width * 0.5f, size.height);

    m_resultUiWidget = readLayout("ccs/ResultUi_2/ResultUi_2.json");
    if (m_resultUiWidget != nullptr) {
        m_resultUiWidget->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        m_resultUiWidget->setPosition(top);
        // Only the child named "bg" of this layout stays visible; its other direct children are
        // hidden.
        for (eng::Node* child : m_resultUiWidget->getChildren()) {
            if (child->getName() != "bg") {
                child->setVisible(false);
            }
        }
        addChild(m_resultUiWidget);
    }
    ui::Widget* background = readLayout("ccs/Result_bg/Result_bg.json");
    if (background != nullptr) {
        background->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        background->setPosition(top);
        // makeReady finds the background by this tag to attach the tap handler, so without this
        // layout the screen gets no tap listener.
        background->setTag(kBackgroundTag);
        addChild(background);
    }
    ui::Widget* area = readLayout("ccs/Result_item_area/Result_item_area.json");
    if (area != nullptr) {
        area->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        area->setPosition(top);
        addChild(area, kAreaZOrder);
    }
    m_itemsContainer = eng::Node::create();
    addChild(m_itemsContainer, kItemsZOrder);
    if (corvane::CommonAppManager::getInstance()->getResolutionName() == "iPhone4") {
        m_itemsContainer->setPositionY(-135.0f);
        // Four rows instead of seven. This has to happen before the slot loop below, which makes
        // exactly one slot per item of a page, and being static it also holds for later instances.
        ONE_PAGE_MAX_ITEM_COUNT = 16;
    }

    for (int i = 0; i < ONE_PAGE_MAX_ITEM_COUNT; ++i) {
        ui::Widget* widget = readLayout("ccs/Result_item/Result_item.json");
        if (widget == nullptr) {
            continue;
        }
        // The layout's "item" widget serves only as a measure: its size gives the grid step and
        // its position the place of the picture and the box. Without it the size is zero and the
        // steps shrink to the gaps of 40 and 25.
        ui::Widget* item = ui::Helper::getChildWidgetByName(widget, "item");
        const eng::Size box = item != nullptr ? item->getContentSize() : eng::Size();
        if (item != nullptr) {
            item->setVisible(false);
        }
        const eng::Vec2 at = widget->getPosition();
        // Columns run to the right and rows downwards from the layout's own position. With a box
        // of 100 x 100, slot 6 is in column 2 and row 1, so it moves by 2 * 140 = 280 to the right
        // and 125 down. The casts drop fractions to keep the offsets at whole points.
        widget->setPosition(
            eng::Vec2(at.x + static_cast<float>(static_cast<int>((i % kGridColumns) * (box.width + 40.0f))),
                      at.y - static_cast<float>(static_cast<int>((i / kGridColumns) * (box.height + 25.0f)))));
        widget->setName("img");
        eng::Node* slot = eng::Node::create();
        slot->setName(slotName(i));
        slot->addChild(widget, 1);
        slot->setVisible(false);
        m_itemsContainer->addChild(slot, 0);

        fx::Player* chest = VelkarisEffectUtils::createEffectPlayer("battle_result");
        if (chest != nullptr) {
            // The box is a sibling of the widget and not its child, so that it stays visible while
            // the widget is hidden. That is why both positions are added up here.
            chest->setPosition(widget->getPosition() + (item != nullptr ? item->getPosition() : eng::Vec2()));
            chest->play("treasure_box_normal/stop", 0, 10);
            chest->setName(kBoxName);
            slot->addChild(chest, 0);
        }
    }
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    return true;
}

void QuestNormalWinResultScene::onEnter()
{
    corvane::CommonXTLayer::onEnter();
    displayItemList(m_resultResponse);
}

void QuestNormalWinResultScene::onExit()
{
    corvane::CommonXTLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

bool QuestNormalWinResultScene::onTouchBegan(eng::Touch*, eng::Event*) { return m_isReady; }

void QuestNormalWinResultScene::onTouchMoved(eng::Touch*, eng::Event*) {}

void QuestNormalWinResultScene::onTouchEnded(eng::Touch*, eng::Event*) {}

void QuestNormalWinResultScene::onTouchCancelled(eng::Touch*, eng::Event*) {}

std::string QuestNormalWinResultScene::getPlayDefaultBgm() { return "bgm/quest"; }

void QuestNormalWinResultScene::onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                                       std::string name)
{
    VelkarisSceneFunction::onClickKanvoMenuButton(type, m_battle.sceneDelegate, name);
}

// Starts over at page 1. A null response counts as no items, which gives the range 1 to 0: no slot
// is filled, but the page label is still drawn.
void QuestNormalWinResultScene::displayItemList(HttpDataNewQuestResultSettingNormalResponse* result)
{
    m_resultResponse = result;
    m_itemCount = result != nullptr ? result->getItemKeyCnt() : 0;
    m_pageNo = 1;
    drawGetItemList(1, std::min(m_itemCount, ONE_PAGE_MAX_ITEM_COUNT));
    // Without items there is no picture whose report could make the screen ready, so it is done
    // directly.
    if (m_itemCount == 0) {
        makeReady();
    }
}

// Opens the screen for taps. The flag is not cleared again, so later pages accept taps while their
// pictures are still loading.
void QuestNormalWinResultScene::makeReady()
{
    m_isReady = true;
    ui::Widget* background = dynamic_cast<ui::Widget*>(getChildByTag(kBackgroundTag));
    if (background != nullptr) {
        background->addTouchEventListener(
            [this](eng::Ref* sender, ui::Widget::TouchEventType type) { onClickNext(sender, type); });
    }
}

// Draws the items first to last, both one-based and inclusive, into the slots from 0 upwards. With
// 30 items and 28 per page, the second call gets 29 and 30 and reuses slots 0 and 1.
void QuestNormalWinResultScene::drawGetItemList(int first, int last)
{
    m_pageLayer = eng::Layer::create();
    m_pageLayer->setTag(kPageLayerTag);
    // Does double duty: inside the loop it is the index of the next slot, and afterwards the
    // number of boxes still to open.
    m_closedBoxCount = 0;
    m_itemImages.resetCount();
    // The total is set before the loop because reports may already come from within it. For items
    // 29 to 30 it is 2, for the empty range 1 to 0 it is 0.
    m_itemImages.setTotal(last - first + 1);
    m_itemImages.setOnReported([this] {
        if (m_itemImages.getCount() == m_itemImages.getTotal()) {
            makeReady();
        }
    });
    for (int r = first - 1; r <= last - 1; ++r) {
        eng::Node* slot = m_itemsContainer->getChildByName(slotName(m_closedBoxCount));
        ui::Widget* img = slotImage(slot);
        ui::Widget* item = img != nullptr ? ui::Helper::getChildWidgetByName(img, "item") : nullptr;
        if (img == nullptr) {
            // A missing slot reports in place of its picture, otherwise the total would not be
            // reached and the screen would stay locked. The index still advances, so the following
            // items keep their slots.
            m_itemImages.report();
            ++m_closedBoxCount;
            continue;
        }
        // The picture is created on a slot's first use and kept for later pages, so everything the
        // previous page changed on it is set anew below.
        VelkarisSprite* picture = dynamic_cast<VelkarisSprite*>(img->getChildByName(kPictureName));
        if (picture == nullptr) {
            picture = VelkarisSprite::create();
            picture->setName(kPictureName);
            img->addChild(picture);
        }
        if (item != nullptr) {
            picture->setPosition(item->getPosition());
        }
        // Replaces the picture left from the previous page until the new one has loaded.
        picture->setTexture(kPicturePlaceholder);
        picture->setPath(m_resultResponse->getItemImgPath(r));
        picture->setFileName(m_resultResponse->getItemImgFile(r));
        m_itemImages.load(picture);
        picture->setScale(1.0f);
        picture->setOpacity(0);

        slot->setVisible(true);
        if (item != nullptr) {
            item->setVisible(false);
        }
        // A hidden widget is what marks the slot as unopened for setOpenAnime, which does nothing
        // when it is already visible.
        img->setVisible(false);
        fx::Player* chest = slotBox(slot);
        if (chest != nullptr) {
            chest->play("treasure_box_normal/stop", 0, 10);
            chest->setVisible(true);
        }
        slot->runAction(eng::Sequence::create(eng::DelayTime::create(m_closedBoxCount * kBoxStagger),
                                              setOpenAnime(slot, false), nullptr));
        ++m_closedBoxCount;
    }

    // Rounds up, and gives at least one page: 30 items at 28 per page make 1 + 1 = 2, 28 make 1,
    // and 0 items still show "1 / 1".
    int pages = m_itemCount / ONE_PAGE_MAX_ITEM_COUNT;
    if (m_itemCount % ONE_PAGE_MAX_ITEM_COUNT > 0 || m_itemCount < ONE_PAGE_MAX_ITEM_COUNT) {
        ++pages;
    }
    corvane::CommonBaseLabel* label = corvane::CommonBaseLabel::create();
    label->setBaseSystemFontName("Arial");
    label->setBaseSystemFontSize(30.0f);
    label->setString(std::to_string(m_pageNo) + " / " + std::to_string(pages));
    label->setPosition(eng::Vec2(m_visibleSize.width * 0.5f, m_visibleSize.height * 0.1f));
    m_pageLayer->addChild(label);
    addChild(m_pageLayer);
    // Advanced after the label is made, so getPageNo() returns the number of the page to be drawn
    // next: 2 while page 1 is showing.
    ++m_pageNo;
    m_lastDrawnItem = last;
}

// The returned action checks and opens the slot when it runs, not when it is created, so it can be
// queued behind a delay. silent leaves out the sound, for the case where many boxes open together
// and the caller plays it once.
eng::FiniteTimeAction* QuestNormalWinResultScene::setOpenAnime(eng::Node* slot, bool silent)
{
    return eng::CallFunc::create([this, slot, silent] {
        ui::Widget* img = slotImage(slot);
        if (img == nullptr || img->isVisible()) {
            return;
        }
        eng::Node* picture = img->getChildByName(kPictureName);
        fx::Player* chest = slotBox(slot);
        if (chest != nullptr) {
            chest->play("treasure_box_normal/open", 1, 5);
        }
        img->setVisible(true);
        if (!silent) {
            corvane::CommonSoundManager::getInstance()->playSe("se/item_get01", true);
        }
        // Nothing to animate, so the box counts as opened right away.
        if (picture == nullptr) {
            --m_closedBoxCount;
            return;
        }
        // After 0.15 seconds the picture fades in over 0.4 seconds while it grows to 1.8 and
        // shrinks back within the first 0.3. The box is therefore counted as opened about 0.55
        // seconds after it started.
        picture->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.15f),
                                  eng::Spawn::create(eng::FadeIn::create(0.4f),
                                                     eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.8f),
                                                                           eng::ScaleTo::create(0.1f, 1.0f), nullptr),
                                                     nullptr),
                                  eng::CallFunc::create([this, chest] {
                                      if (chest != nullptr) {
                                          // Hiding the box also tells onClickNext that this slot
                                          // is done.
                                          chest->setVisible(false);
                                      }
                                      --m_closedBoxCount;
                                  }),
                                  nullptr));
    });
}

// Acts on the release of a tap only, so one tap makes one step. The order of the checks matters:
// closed boxes come before the page turn, so that no page is left with items unseen.
void QuestNormalWinResultScene::onClickNext(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED || !m_isReady) {
        return;
    }
    if (m_itemCount == 0) {
        leave();
        return;
    }
    if (m_closedBoxCount > 0) {
        // Set to zero at once, so the next tap moves on instead of opening the same boxes again.
        m_closedBoxCount = 0;
        corvane::CommonSoundManager::getInstance()->playSe("se/item_get01", true);
        for (int j = 0; j < ONE_PAGE_MAX_ITEM_COUNT; ++j) {
            eng::Node* slot = m_itemsContainer->getChildByName(slotName(j));
            fx::Player* chest = slotBox(slot);
            const ui::Widget* img = slotImage(slot);
            // Without its box a slot of the page is closed while its picture is hidden.
            const bool closed = chest != nullptr
                                    ? chest->isVisible()
                                    : slot != nullptr && slot->isVisible() && img != nullptr && !img->isVisible();
            if (!closed) {
                continue;
            }
            // Cancels the delay still pending on the slot, so its box opens now. A slot already in
            // its animation also gets here, as its box is visible until the end; its picture's
            // actions run on the picture and go on, and the new action finds the widget visible
            // and does nothing.
            slot->stopAllActions();
            slot->runAction(setOpenAnime(slot, true));
        }
        return;
    }
    if (m_lastDrawnItem < m_itemCount) {
        // Each page adds its own label layer under the same tag, so the old one has to go first.
        removeChildByTag(kPageLayerTag, true);
        // Hides the whole grid, because a shorter last page shows only the slots it fills; the
        // others would keep the previous page's items.
        for (int j = 0; j < ONE_PAGE_MAX_ITEM_COUNT; ++j) {
            eng::Node* slot = m_itemsContainer->getChildByName(slotName(j));
            if (slot != nullptr) {
                slot->setVisible(false);
            }
        }
        drawGetItemList(m_lastDrawnItem + 1, std::min(m_lastDrawnItem + ONE_PAGE_MAX_ITEM_COUNT, m_itemCount));
        return;
    }
    leave();
}

// The flag lets the handover happen once only. When the next screen does not open, nothing changes
// here: the response stays owned and another tap tries again.
void QuestNormalWinResultScene::leave()
{
    if (m_isLeaving) {
        return;
    }
    if (VelkarisSceneFlow::getInstance()->openSkillChain(m_battle, m_resultResponse)) {
        m_isLeaving = true;
        m_ownsResultResponse = false;
    }
}

const QuestBattleResultInput& QuestNormalWinResultScene::getBattle() const { return m_battle; }

HttpDataNewQuestResultSettingNormalResponse* QuestNormalWinResultScene::getResultResponse() const
{
    return m_resultResponse;
}

int QuestNormalWinResultScene::getItemCount() const { return m_itemCount; }

int QuestNormalWinResultScene::getPageNo() const { return m_pageNo; }

int QuestNormalWinResultScene::getLastDrawnItem() const { return m_lastDrawnItem; }

int QuestNormalWinResultScene::getClosedBoxCount() const { return m_closedBoxCount; }

bool QuestNormalWinResultScene::isReady() const { return m_isReady; }

eng::Node* QuestNormalWinResultScene::getSlot(int index) const
{
    return m_itemsContainer != nullptr ? m_itemsContainer->getChildByName(slotName(index)) : nullptr;
}

// Reads the label as the first child of the page layer, so it has to remain the first one added
// there. Empty when no page has been drawn.
std::string QuestNormalWinResultScene::getPageLabelText() const
{
    const eng::Node* layer = getChildByTag(kPageLayerTag);
    if (layer == nullptr || layer->getChildren().empty()) {
        return "";
    }
    const eng::Label* label = dynamic_cast<const eng::Label*>(layer->getChildren().front());
    return label != nullptr ? label->getString() : "";
}

} // namespace velkaris
