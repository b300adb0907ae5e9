/*
 * Builds a modal pop-up for one card: its picture, level, values and up to four skills, each of
 * which can open a description box. The card comes either from a deck response or from a friend
 * response; each has its own create and init, and from there an OWNER_TYPE tells the shared code
 * which response and indexes to read. init stores those first, then sets up touches, the opening
 * animation and the widgets. The skill buttons read the response again when pressed, so it must
 * stay valid for as long as the layer is on screen.
 */
#include "quest/DeckSelectCardStatusLayer.h"

#include "api/requests/HttpJsonNewQuestDeckScheme.h"
#include "api/requests/HttpJsonNewQuestFriend.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/EaseBackOut.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/ui/Helper.h"
#include "platform/ui/LayoutReader.h"
#include "quest/QuestLayoutUtils.h"
#include "ui/VelkarisSprite.h"

#include <string>

namespace velkaris {

namespace {

const char kStatusLayout[] = "ccs/CardStatus_pop/CardStatus_pop.json";
const char kDescriptionLayout[] = "ccs/CardStatus_pop_sub/CardStatus_pop_sub.json";
const char kCardPlaceholder[] = "images/loading_card_e_110x110.png";
// The layout's slots are looked up as skill1 to skill4; a card's skills past the fourth are not
// shown.
const int kSkillSlots = 4;
const int kDescriptionZOrder = 10;

// What the pop-up shows of one card, read once from its answer.
struct CardValues {
    std::string name;
    std::string imgPath;
    std::string imgFile;
    int level = 0;
    int attack = 0;
    int defence = 0;
    int moveType = 0;
};

} // namespace

DeckSelectCardStatusLayer* DeckSelectCardStatusLayer::create(HttpDataNewQuestDeckSchemeArrayResponse* deckResponse,
                                                             int deckIndex, int cardIndex)
{
    // The argument types pick the matching init: a deck card needs two indexes, the deck and the
    // card within it.
    return eng::createObject<DeckSelectCardStatusLayer>(deckResponse, deckIndex, cardIndex);
}

DeckSelectCardStatusLayer* DeckSelectCardStatusLayer::create(HttpDataNewQuestFriendArrayResponse* friendResponse,
                                                             int friendIndex)
{
    // One index is enough here, because the card shown for a friend is that friend's leader card.
    return eng::createObject<DeckSelectCardStatusLayer>(friendResponse, friendIndex);
}

DeckSelectCardStatusLayer::DeckSelectCardStatusLayer() = default;

DeckSelectCardStatusLayer::~DeckSelectCardStatusLayer() { eng::log("DeckSelectCardStatusLayer destructor"); }

void DeckSelectCardStatusLayer::onEnter() { corvane::CommonBaseLayer::onEnter(); }

void DeckSelectCardStatusLayer::onExit() { corvane::CommonBaseLayer::onExit(); }

// Claims every touch, wherever it lands. Together with the swallowing listener this keeps the
// screen below from reacting while the pop-up is open.
bool DeckSelectCardStatusLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void DeckSelectCardStatusLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void DeckSelectCardStatusLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void DeckSelectCardStatusLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

// deckResponse must not be null and both indexes must be valid for it: they are passed to its
// getters without a check here.
bool DeckSelectCardStatusLayer::init(HttpDataNewQuestDeckSchemeArrayResponse* deckResponse, int deckIndex,
                                     int cardIndex)
{
    if (!corvane::CommonBaseLayer::init()) {
        return false;
    }
    // The response and indexes have to be in place before createStatusLayer runs, since it reads
    // them from the fields and is told only the owner type.
    m_deckSchemeResponse = deckResponse;
    m_deckIndex = deckIndex;
    m_cardIndex = cardIndex;
    listenToTouches();
    openAnimated();
    createStatusLayer(OWNER_TYPE_DECK);
    return true;
}

// The friend counterpart of the deck init. It leaves the deck fields alone, so code running under
// OWNER_TYPE_FRIEND must not read them.
bool DeckSelectCardStatusLayer::init(HttpDataNewQuestFriendArrayResponse* friendResponse, int friendIndex)
{
    if (!corvane::CommonBaseLayer::init()) {
        return false;
    }
    m_friendArrayResponse = friendResponse;
    m_friendIndex = friendIndex;
    listenToTouches();
    openAnimated();
    createStatusLayer(OWNER_TYPE_FRIEND);
    return true;
}

void DeckSelectCardStatusLayer::listenToTouches()
{
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) { onTouchCancelled(touch, event); };
    // Priority follows the layer's place in the scene graph, so the buttons, being its
    // descendants, get a touch ahead of this listener.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void DeckSelectCardStatusLayer::openAnimated()
{
    // Without cascading, the fade would change only the layer itself and leave the widgets added
    // to it fully opaque.
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    setScale(0.7f);
    // Fade and scale run side by side for 0.2 seconds. EaseBackOut carries the scale a little past
    // 1.0 before it settles there, which gives the pop.
    eng::Action* open = runAction(eng::Spawn::create(
        eng::FadeIn::create(0.2f), eng::EaseBackOut::create(eng::ScaleTo::create(0.2f, 1.0f)), nullptr));
    // The tag lets closeBtn find and stop this animation if the player closes early.
    open->setTag(kOpenActionTag);
}

// Loads the layout, copies the card's values out of whichever response owns it, then fills in the
// widgets and hooks up the buttons. A widget the layout lacks is skipped, and the rest is still
// filled in.
void DeckSelectCardStatusLayer::createStatusLayer(OWNER_TYPE owner)
{
    m_statusLayout = ui::LayoutReader::getInstance()->widgetFromJsonFile(kStatusLayout);
    if (m_statusLayout == nullptr) {
        return;
    }
    addChild(m_statusLayout);

    CardValues card;
    int skillCount = 0;
    // Both branches fill the same CardValues, so the code that sets the picture and texts needs no
    // owner check.
    if (owner == OWNER_TYPE_DECK) {
        const HttpDataNewQuestDeckSchemeArrayResponse& deck = *m_deckSchemeResponse;
        card.name = deck.getCardName(m_deckIndex, m_cardIndex);
        card.imgPath = deck.getImgPath(m_deckIndex, m_cardIndex);
        card.imgFile = deck.getImgFile(m_deckIndex, m_cardIndex);
        card.level = deck.getCardLevel(m_deckIndex, m_cardIndex);
        card.attack = deck.getAttackValue(m_deckIndex, m_cardIndex);
        card.defence = deck.getDefenceValue(m_deckIndex, m_cardIndex);
        card.moveType = deck.getCardMoveType(m_deckIndex, m_cardIndex);
        skillCount = deck.getSkillKeyCnt(m_deckIndex, m_cardIndex);
    } else {
        const HttpDataNewQuestFriendArrayResponse& friends = *m_friendArrayResponse;
        card.name = friends.getLeaderCardName(m_friendIndex);
        card.imgPath = friends.getLeaderImgPath(m_friendIndex);
        card.imgFile = friends.getLeaderImgFile(m_friendIndex);
        card.level = friends.getLeaderCardLevel(m_friendIndex);
        card.attack = friends.getLeaderAttackValue(m_friendIndex);
        card.defence = friends.getLeaderDefenceValue(m_friendIndex);
        card.moveType = friends.getLeaderCardMoveType(m_friendIndex);
        skillCount = friends.getSkillKeyCnt(m_friendIndex);
    }

    ui::Widget* frame = ui::Helper::getChildWidgetByName(m_statusLayout, "card");
    if (frame != nullptr) {
        VelkarisSprite* picture = VelkarisSprite::create();
        // The placeholder goes on first so the frame has a picture before load is called. Path and
        // file name must be set before load, which takes no arguments.
        picture->setTexture(kCardPlaceholder);
        // A picture of 110 by 110, the size in the placeholder's file name, is drawn at 242 by
        // 242.
        picture->setScale(2.2f);
        picture->setPath(card.imgPath);
        picture->setFileName(card.imgFile);
        const eng::Size& size = frame->getContentSize();
        // The middle of the frame: a frame of 300 by 400 puts the picture at (150, 200).
        picture->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        picture->load();
        frame->addChild(picture);
    }
    QuestLayoutUtils::setText(m_statusLayout, "name", card.name);
    QuestLayoutUtils::setText(m_statusLayout, "level/num", std::to_string(card.level));
    QuestLayoutUtils::setText(m_statusLayout, "attack/num", std::to_string(card.attack));
    QuestLayoutUtils::setText(m_statusLayout, "defence/num", std::to_string(card.defence));
    QuestLayoutUtils::showMoveTypeIcon(m_statusLayout, card.moveType);

    for (int i = 0; i < kSkillSlots; ++i) {
        // Skills count from 0 but widget names from 1, so skill 0 goes to skill1 and skill 3 to
        // skill4.
        ui::Widget* slot = ui::Helper::getChildWidgetByName(m_statusLayout, "skill" + std::to_string(i + 1));
        if (slot == nullptr) {
            continue;
        }
        // The count is tested first, so the response is not asked for a skill it does not have.
        // With a skillCount of 2, slots 0 and 1 depend on their use flag, while 2 and 3 are hidden
        // without a lookup.
        const bool used = i < skillCount &&
                          (owner == OWNER_TYPE_DECK ? m_deckSchemeResponse->getQuestUseFlag(m_deckIndex, m_cardIndex, i)
                                                    : m_friendArrayResponse->getQuestUseFlag(m_friendIndex, i)) != 0;
        // Slots are not packed: if only the middle one of three skills has a use flag of 0, skill2
        // is hidden and skill3 stays where it is.
        if (!used) {
            slot->setVisible(false);
            continue;
        }
        QuestLayoutUtils::setText(slot, "txt",
                                  owner == OWNER_TYPE_DECK
                                      ? m_deckSchemeResponse->getSkillName(m_deckIndex, m_cardIndex, i)
                                      : m_friendArrayResponse->getSkillName(m_friendIndex, i));
        // owner and i are captured by value, so each button keeps its own skill index after the
        // loop has ended.
        slot->addTouchEventListener(
            [this, owner, i](eng::Ref* sender, ui::Widget::TouchEventType type) { skillBtn(sender, type, owner, i); });
    }
    ui::Widget* close = ui::Helper::getChildWidgetByName(m_statusLayout, "btn_close");
    if (close != nullptr) {
        close->addTouchEventListener(
            [this](eng::Ref* sender, ui::Widget::TouchEventType type) { closeBtn(sender, type); });
    }
}

// The box opens on press, not on release; ENDED only runs the shared button handling, and other
// touch events do nothing.
void DeckSelectCardStatusLayer::skillBtn(eng::Ref*, ui::Widget::TouchEventType type, OWNER_TYPE owner, int skillIndex)
{
    if (type == ui::Widget::TouchEventType::ENDED) {
        onClickButtonCommonFuncEnded();
        return;
    }
    if (type != ui::Widget::TouchEventType::BEGAN || m_statusLayout == nullptr) {
        return;
    }
    onClickButtonCommonFuncBegan();
    // One box at a time: the one shown gives way to the new one.
    if (m_skillDescriptionLayout != nullptr) {
        m_skillDescriptionLayout->removeFromParent();
        // Cleared at once, because the removed box may already be freed and the load below can
        // still fail, which would leave the old pointer behind.
        m_skillDescriptionLayout = nullptr;
    }
    ui::Widget* box = ui::LayoutReader::getInstance()->widgetFromJsonFile(kDescriptionLayout);
    if (box == nullptr) {
        return;
    }
    // Stored so that closeSkillDescriptionBox can match the sender against it and the next skill
    // press can replace it.
    m_skillDescriptionLayout = box;
    // As a child of the status layout, the box fades, scales and goes away together with the
    // pop-up.
    m_statusLayout->addChild(box, kDescriptionZOrder);
    if (owner == OWNER_TYPE_DECK) {
        QuestLayoutUtils::setText(box, "name",
                                  m_deckSchemeResponse->getSkillName(m_deckIndex, m_cardIndex, skillIndex));
        QuestLayoutUtils::setText(box, "txt",
                                  m_deckSchemeResponse->getSkillDiscription(m_deckIndex, m_cardIndex, skillIndex));
    } else {
        QuestLayoutUtils::setText(box, "name", m_friendArrayResponse->getSkillName(m_friendIndex, skillIndex));
        QuestLayoutUtils::setText(box, "txt", m_friendArrayResponse->getSkillDiscription(m_friendIndex, skillIndex));
    }
    // The listener sits on the box itself, so pressing the box is what closes it.
    box->addTouchEventListener(
        [this](eng::Ref* sender, ui::Widget::TouchEventType touch) { closeSkillDescriptionBox(sender, touch); });
}

void DeckSelectCardStatusLayer::closeSkillDescriptionBox(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    if (type == ui::Widget::TouchEventType::BEGAN) {
        onClickButtonCommonFuncBegan();
        // Only the box shown is taken away.
        if (sender == m_skillDescriptionLayout && m_skillDescriptionLayout != nullptr) {
            m_skillDescriptionLayout->removeFromParent();
            m_skillDescriptionLayout = nullptr;
        }
    } else if (type == ui::Widget::TouchEventType::ENDED) {
        onClickButtonCommonFuncEnded();
    }
}

void DeckSelectCardStatusLayer::closeBtn(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (type == ui::Widget::TouchEventType::BEGAN) {
        onClickButtonCommonFuncBegan();
        corvane::CommonSoundManager::getInstance()->playSe("se/Decision", true);
        // If closing starts within the 0.2 seconds of the opening, both animations would otherwise
        // drive opacity and scale at the same time.
        stopActionByTag(kOpenActionTag);
        setCascadeOpacityEnabled(true);
        // Fade and shrink share the same 0.1 seconds, and the removal follows as the last step of
        // the sequence, so the layer stays in the scene until it has faded out.
        runAction(eng::Sequence::create(
            eng::Spawn::create(eng::FadeOut::create(0.1f), eng::ScaleTo::create(0.1f, 0.25f), nullptr),
            eng::CallFunc::create([this] { removeFromParentAndCleanup(true); }), nullptr));
    } else if (type == ui::Widget::TouchEventType::ENDED) {
        onClickButtonCommonFuncEnded();
    }
}

// Null if the layout could not be loaded.
ui::Widget* DeckSelectCardStatusLayer::getStatusLayout() const { return m_statusLayout; }

// Null whenever no description box is open, so callers must check it.
ui::Widget* DeckSelectCardStatusLayer::getSkillDescriptionLayout() const { return m_skillDescriptionLayout; }

} // namespace velkaris
