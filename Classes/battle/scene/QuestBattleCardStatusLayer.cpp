/*
 * Builds a pop-up for one battle card from a layout file, fills it from the card and handles its
 * touches until it is closed. init keeps the card, builds the widgets, registers a listener that
 * claims touches and starts the opening animation. A touch on a skill slot reads the card again to
 * fill a description box, which lives inside the status layout. The card is held as a plain
 * pointer, so it has to stay alive as long as the skill slots can be touched. Closing runs once,
 * guarded by m_closing, and ends with the layer removing itself from its parent.
 */
#include "battle/scene/QuestBattleCardStatusLayer.h"

#include "battle/model/QuestCardSkillDto.h"
#include "battle/model/QuestCardSprite.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/actions/EaseBackOut.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisSprite.h"

namespace velkaris {

namespace {

const char* const kStatusLayout = "ccs/BattleStatus_pop/BattleStatus_pop.json";
const char* const kDescriptionLayout = "ccs/BattleStatus_pop_sub/BattleStatus_pop_sub.json";
const char* const kCardPlaceholder = "images/loading_card_e_110x110.png";
const int kSkillSlotCount = 4;
const int kTouchPriority = -500;

ui::Widget* child(const eng::Node* parent, const char* name) { return VelkarisLayerUtils::childWidget(parent, name); }

// A null widget or one that is not a text label is passed over, because dynamic_cast gives null
// for both. A label that the layout lacks therefore costs only its text, not the whole pop-up.
void setText(ui::Widget* widget, const std::string& text)
{
    if (auto* label = dynamic_cast<ui::Text*>(widget)) {
        label->setString(text);
    }
}

} // namespace

QuestBattleCardStatusLayer* QuestBattleCardStatusLayer::create(QuestCardSprite* card)
{
    return eng::createObject<QuestBattleCardStatusLayer>(card);
}

QuestBattleCardStatusLayer::QuestBattleCardStatusLayer() = default;

QuestBattleCardStatusLayer::~QuestBattleCardStatusLayer() { eng::log("QuestBattleCardStatusLayer destructor"); }

// The skill slot and the description box both take their caption from here, so the two read the
// same for one skill.
std::string QuestBattleCardStatusLayer::getSkillCaption(const std::string& name, int level)
{
    return name + "  LV " + std::to_string(level);
}

bool QuestBattleCardStatusLayer::init(QuestCardSprite* card)
{
    if (!corvane::CommonBaseLayer::init()) {
        return false;
    }
    // The card has to be set before createStatusLayer, since the building steps read it through
    // m_card and a null card stops them.
    m_card = card;
    createStatusLayer();

    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    // Together with onTouchBegan returning true, swallowing keeps a touch claimed here from going
    // on to listeners that come later.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) { onTouchCancelled(touch, event); };
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    dispatcher->setPriority(listener, kTouchPriority);

    // These are the starting values of the opening animation, set before it is run. The fade goes
    // from 0 to full opacity and the scale from 0.7 to 1.0 in the same 0.2 s, with the back ease
    // overshooting 1.0 a little before it settles. Cascading lets the layer's opacity reach its
    // children.
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    setScale(0.7f);
    eng::Spawn* pop = eng::Spawn::create(eng::FadeIn::create(0.2f),
                                         eng::EaseBackOut::create(eng::ScaleTo::create(0.2f, 1.0f)), nullptr);
    // The tag lets closeBtn find and stop this animation if the close button is tapped before it
    // has finished.
    pop->setTag(kOpenActionTag);
    runAction(pop);
    return true;
}

void QuestBattleCardStatusLayer::onEnter() { corvane::CommonBaseLayer::onEnter(); }

void QuestBattleCardStatusLayer::onExit() { corvane::CommonBaseLayer::onExit(); }

// Returning true claims the touch for this layer. The other three handlers stay empty because
// claiming the touch is all that is wanted.
bool QuestBattleCardStatusLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void QuestBattleCardStatusLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void QuestBattleCardStatusLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void QuestBattleCardStatusLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

ui::Widget* QuestBattleCardStatusLayer::getStatusLayout() const { return m_statusLayout; }

ui::Widget* QuestBattleCardStatusLayer::getSkillDescriptionBox() const { return m_skillDescriptionBox; }

// --- building --------------------------------------------------------------------

void QuestBattleCardStatusLayer::createStatusLayer()
{
    m_statusLayout = ui::LayoutReader::getInstance()->widgetFromJsonFile(kStatusLayout);
    if (m_statusLayout == nullptr || m_card == nullptr) {
        // Nothing to show; the pop-up still takes touches until closed by
        // its owner's scene.
        eng::log("QuestBattleCardStatusLayer::createStatusLayer nothing to show");
        return;
    }
    // The layer's fade reaches the widgets inside the layout only if the layout passes opacity on
    // as well.
    m_statusLayout->setCascadeOpacityEnabled(true);
    VelkarisLayerUtils::addCentredLayout(this, m_statusLayout, m_visibleSize);
    createName();
    createCardImg();
    createAttributeImg();
    createLevel();
    createAttack();
    createDefence();
    createCardHpBar();
    createCardHpText();
    createSkill();
    createBuffIcon();
    createDownBuffIcon();
    createCloseBtn();
}

void QuestBattleCardStatusLayer::createName() { setText(child(m_statusLayout, "name"), m_card->getCardName()); }

// The placeholder texture is what shows until the card's own picture is there. Path and file name
// are set before load, which needs both to know what to fetch.
void QuestBattleCardStatusLayer::createCardImg()
{
    ui::Widget* frame = child(m_statusLayout, "card");
    if (frame == nullptr) {
        return;
    }
    VelkarisSprite* picture = VelkarisSprite::create();
    picture->setTexture(kCardPlaceholder);
    picture->setScale(2.2f);
    picture->setPath(m_card->getImgPath());
    picture->setFileName(m_card->getImgFile());
    const eng::Size size = frame->getContentSize();
    // A child's position is measured in its parent's own space, so half the frame's size is the
    // frame's centre.
    picture->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    frame->addChild(picture);
    picture->load();
}

// Exactly one of the three icons stays visible for a known move type: 1 shows icon_short, 2
// icon_fly and 3 icon_long. For type 2, icon_fly is shown while icon_long and icon_short are
// hidden.
void QuestBattleCardStatusLayer::createAttributeImg()
{
    const char* shown = nullptr;
    switch (m_card->getCardMoveType()) {
    case 1:
        shown = "icon_short";
        break;
    case 2:
        shown = "icon_fly";
        break;
    case 3:
        shown = "icon_long";
        break;
    default:
        // Left as laid out.
        return;
    }
    for (const char* name : {"icon_long", "icon_short", "icon_fly"}) {
        if (ui::Widget* icon = child(m_statusLayout, name)) {
            // Building a std::string makes this compare the characters; two plain char pointers
            // would be compared by address.
            icon->setVisible(std::string(name) == shown);
        }
    }
}

// The level, attack and defence groups each hold a label called "num", so the group has to be
// found first and the label looked up inside it.
void QuestBattleCardStatusLayer::setNumberText(const char* parentName, int value)
{
    setText(child(child(m_statusLayout, parentName), "num"), std::to_string(value));
}

void QuestBattleCardStatusLayer::createLevel() { setNumberText("level", m_card->getCardLevel()); }

void QuestBattleCardStatusLayer::createAttack() { setNumberText("attack", m_card->getAttackValue()); }

void QuestBattleCardStatusLayer::createDefence() { setNumberText("defence", m_card->getDefenceValue()); }

void QuestBattleCardStatusLayer::createCardHpBar()
{
    auto* bar = dynamic_cast<ui::LoadingBar*>(child(child(m_statusLayout, "hp"), "hp_bar"));
    if (bar == nullptr) {
        return;
    }
    // The bar is fed the same current and maximum HP as the text beside it, so the two agree.
    bar->setPercent(QuestCardSprite::getHpPercent(m_card->getCurHpValue(), m_card->getHpValue()));
}

void QuestBattleCardStatusLayer::createCardHpText()
{
    setText(child(child(m_statusLayout, "hp"), "num"),
            std::to_string(m_card->getCurHpValue()) + "/" + std::to_string(m_card->getHpValue()));
}

// Slot names count from 1 and skill indices from 0, so index 0 fills "skill1" and index 3 fills
// "skill4". Skills past the fourth are not shown. A slot without a skill, or whose use flag is not
// 1, is hidden but not closed up: if the second skill is unused, the third still appears in
// "skill3".
void QuestBattleCardStatusLayer::createSkill()
{
    const int count = m_card->getQuestCardSkillDtoListCnt();
    for (int i = 0; i < kSkillSlotCount; ++i) {
        const std::string slotName = "skill" + std::to_string(i + 1);
        ui::Widget* slot = child(m_statusLayout, slotName.c_str());
        if (slot == nullptr) {
            continue;
        }
        QuestCardSkillDto* skill = i < count ? m_card->getQuestCardSkillDto(i) : nullptr;
        if (skill == nullptr || skill->getQuestUseFlag() != 1) {
            slot->setVisible(false);
            continue;
        }
        setText(child(slot, "txt"), getSkillCaption(skill->getSkillName(), skill->getSkillLevel()));
        // The index is captured by value, because the handler runs long after the loop variable is
        // gone.
        slot->addTouchEventListener(
            [this, i](eng::Ref* sender, ui::Widget::TouchEventType type) { skillBtn(sender, type, i); });
    }
}

void QuestBattleCardStatusLayer::createBuffIcon() { createIconRow("up", m_card->getUpEffectedIconPath()); }

void QuestBattleCardStatusLayer::createDownBuffIcon() { createIconRow("down", m_card->getDownEffectedIconPath()); }

// Icons are laid from right to left, 50 units apart, with the first path rightmost. With three
// paths the x positions are 125, 75 and 25. The view is 225 wide, so a fifth icon, which brings
// the content to 250, is the first to need scrolling. An empty list still adds the view, without
// icons.
void QuestBattleCardStatusLayer::createIconRow(const char* rowName, const std::vector<std::string>& iconPaths)
{
    ui::Widget* row = child(m_statusLayout, rowName);
    if (row == nullptr) {
        return;
    }
    const float n = static_cast<float>(iconPaths.size());
    ui::ScrollView* view = ui::ScrollView::create();
    view->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    view->setContentSize(eng::Size(225.0f, 60.0f));
    view->setInnerContainerSize(eng::Size(n * 50.0f, 60.0f));
    view->setPosition(eng::Vec2(90.0f, 10.0f));
    for (std::size_t k = 0; k < iconPaths.size(); ++k) {
        eng::Sprite* icon = eng::Sprite::create(iconPaths[k]);
        icon->setPosition(eng::Vec2((n - static_cast<float>(k)) * 50.0f - 25.0f, 10.0f));
        view->addChild(icon);
    }
    row->addChild(view);
}

void QuestBattleCardStatusLayer::createCloseBtn()
{
    VelkarisLayerUtils::bindTouch(m_statusLayout, "btn_close", this, &QuestBattleCardStatusLayer::closeBtn);
}

// --- touches -----------------------------------------------------------------------

void QuestBattleCardStatusLayer::skillBtn(eng::Ref*, ui::Widget::TouchEventType type, int skillIndex)
{
    // The box opens on BEGAN, so lifting the finger only runs the shared button handling.
    if (type == ui::Widget::TouchEventType::ENDED) {
        onClickButtonCommonFuncEnded();
        return;
    }
    if (type != ui::Widget::TouchEventType::BEGAN) {
        return;
    }
    onClickButtonCommonFuncBegan();
    QuestCardSkillDto* skill = m_card != nullptr ? m_card->getQuestCardSkillDto(skillIndex) : nullptr;
    ui::Widget* box = ui::LayoutReader::getInstance()->widgetFromJsonFile(kDescriptionLayout);
    // Both the skill and the new box are checked before the old box is removed, so when either is
    // lacking a description already open stays as it is.
    if (skill == nullptr || box == nullptr) {
        return;
    }
    // One box at a time: a second one would leave the first unreachable.
    removeSkillDescriptionBox();
    m_skillDescriptionBox = box;
    // The z-order of 10 draws the box over the slots and labels of the status layout. Being a
    // child of that layout, it also goes away with it.
    m_statusLayout->addChild(box, 10);
    VelkarisLayerUtils::bindTouch(box, this, &QuestBattleCardStatusLayer::closeSkillDescriptionBox);
    setText(child(box, "name"), getSkillCaption(skill->getSkillName(), skill->getSkillLevel()));
    setText(child(box, "txt"), skill->getSkillDiscription());
}

void QuestBattleCardStatusLayer::closeSkillDescriptionBox(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (type == ui::Widget::TouchEventType::BEGAN) {
        onClickButtonCommonFuncBegan();
        removeSkillDescriptionBox();
    } else if (type == ui::Widget::TouchEventType::ENDED) {
        onClickButtonCommonFuncEnded();
    }
}

// Does nothing when no box is open, so skillBtn can call it without asking first. The pointer is
// cleared at the end, which keeps getSkillDescriptionBox from returning a removed box.
void QuestBattleCardStatusLayer::removeSkillDescriptionBox()
{
    if (m_skillDescriptionBox == nullptr) {
        return;
    }
    // The box may be the widget whose touch is being handled.
    m_skillDescriptionBox->retain();
    // The extra reference is handed to the autorelease pool, so the box outlives its removal and
    // is let go only when the pool is next drained, after the touch handler has returned.
    m_skillDescriptionBox->autorelease();
    m_skillDescriptionBox->removeFromParentAndCleanup(true);
    m_skillDescriptionBox = nullptr;
}

void QuestBattleCardStatusLayer::closeBtn(eng::Ref*, ui::Widget::TouchEventType type)
{
    // The flag keeps a second tap during the closing animation from playing the sound and starting
    // the removal again.
    if (m_closing || !VelkarisLayerUtils::isTapped(this, type)) {
        return;
    }
    m_closing = true;
    corvane::CommonSoundManager::getInstance()->playSe("se/details", true);
    // An opening animation still running would go on driving scale and opacity towards 1.0 and
    // full while the closing one pulls them down.
    stopActionByTag(kOpenActionTag);
    setCascadeOpacityEnabled(true);
    // Fade and shrink run side by side for 0.1 s, and RemoveSelf comes after them in the sequence
    // so that the layer leaves the tree only once they are done. Whoever keeps a pointer to this
    // layer must not count on it after that.
    runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeOut::create(0.1f), eng::ScaleTo::create(0.1f, 0.25f), nullptr),
        eng::RemoveSelf::create(), nullptr));
}

} // namespace velkaris
