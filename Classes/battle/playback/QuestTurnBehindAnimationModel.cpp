/*
 * Turns the log of a turn's end into numbers and treasure boxes on the battle layer. init must run
 * first, as it stores the layer, cards and summary the other methods read. executeAnimation passes
 * each damaged card to executePoisonAnimation, which calls popDrapItem when the card is dead.
 * Boxes wait in m_dropItems until the end of a bounce calls playGetDrapItemAnime, and each one
 * reports to the summary's delegate when it lands. The finished state does not wait for these
 * actions, so they can still run during later steps.
 */
#include "battle/playback/QuestTurnBehindAnimationModel.h"

#include "battle/log/TurnBehindCharacterLog.h"
#include "battle/log/TurnBehindCharacterLogSummary.h"
#include "battle/log/TurnBehindLog.h"
#include "battle/log/TurnBehindLogSummary.h"
#include "battle/model/QuestBattleModelDelegate.h"
#include "battle/model/QuestBattleTrace.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/playback/QuestPlaybackUtils.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/EaseBackIn.h"
#include "platform/engine/actions/EaseCubicActionIn.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/JumpBy.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/textures/Label.h"
#include "ui/VelkarisSprite.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace velkaris {

namespace {

// Keeps the low 8 bits, so a colour value out of range wraps instead of clamping: 300 becomes 44
// and -1 becomes 255.
unsigned char lowByte(int value) { return static_cast<unsigned char>(value & 0xff); }

const char* dropIconTexture(int kind)
{
    switch (kind) {
    case 1:
        return "ccs/BattleUi_1/battle_info_treasure_normal.png";
    case 2:
        return "ccs/BattleUi_1/battle_info_treasure_silver.png";
    default:
        return "ccs/BattleUi_1/battle_info_treasure_gold.png";
    }
}

} // namespace

QuestTurnBehindAnimationModel* QuestTurnBehindAnimationModel::m_instance = nullptr;

QuestTurnBehindAnimationModel* QuestTurnBehindAnimationModel::getInstance()
{
    if (m_instance == nullptr) {
        m_instance = new QuestTurnBehindAnimationModel();
    }
    return m_instance;
}

QuestTurnBehindAnimationModel::~QuestTurnBehindAnimationModel()
{
    // Gives back the reference popDrapItem took for each box that is still queued.
    for (sDropItems& item : m_dropItems) {
        item.sprite->release();
    }
}

bool QuestTurnBehindAnimationModel::init(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* cardModel,
                                         TurnBehindLogSummary* summary)
{
    if (!eng::Node::init()) {
        return false;
    }
    m_layer = layer;
    m_questMassModel = grid;
    m_questCardModel = cardModel;
    m_summary = summary;
    m_state = STATE_IDLE;
    // A box whose battle layer has gone would otherwise be flown later.
    auto gone = std::remove_if(m_dropItems.begin(), m_dropItems.end(), [](const sDropItems& item) {
        if (item.sprite->isRunning()) {
            return false;
        }
        // std::remove_if tests each item exactly once, so this matches the single retain in
        // popDrapItem. The erase below then drops the leftover slots without touching the sprites.
        item.sprite->release();
        return true;
    });
    m_dropItems.erase(gone, m_dropItems.end());
    return true;
}

void QuestTurnBehindAnimationModel::executeAnimation()
{
    m_state = STATE_PLAYING;
    const int logCount = m_summary != nullptr ? m_summary->getTurnBehindLogListCount() : 0;
    for (int i = 0; i < logCount; ++i) {
        TurnBehindLog* log = m_summary->getTurnBehindLog(i);
        // Logs of other types are passed over whole: they are neither traced nor shown.
        if (log->getTurnBehindType() != 1 && log->getTurnBehindType() != 2) {
            continue;
        }
        QuestBattleTrace::recordTurnBehind(log, m_questCardModel);
        TurnBehindCharacterLogSummary* characters = log->getTurnBehindCharacterLogSummary();
        const int characterCount = characters != nullptr ? characters->getTurnBehindCharacterLogListCount() : 0;
        for (int j = 0; j < characterCount; ++j) {
            TurnBehindCharacterLog* characterLog = characters->getTurnBehindCharacterLog(j);
            // A zero or negative value shows nothing, and since the box is dropped from
            // executePoisonAnimation, such an entry gives no box here either.
            if (characterLog->getDamageValue() <= 0) {
                continue;
            }
            QuestCardSprite* card = m_questCardModel != nullptr
                                        ? m_questCardModel->getQuestCardSpriteWithSpriteId(characterLog->getSpriteId())
                                        : nullptr;
            if (card != nullptr) {
                executePoisonAnimation(card, characterLog);
            }
        }
    }
    QuestPlaybackUtils::runNextFrame(m_layer, [this]() { m_state = STATE_FINISHED; });
}

bool QuestTurnBehindAnimationModel::isAnimationFinished() const { return m_state == STATE_FINISHED; }

void QuestTurnBehindAnimationModel::executePoisonAnimation(QuestCardSprite* card, TurnBehindCharacterLog* characterLog)
{
    if (m_layer == nullptr) {
        return;
    }
    const eng::Vec2 position = card->getPosition();
    eng::Label* label = eng::Label::createWithSystemFont(std::to_string(characterLog->getDamageValue()),
                                                         "HiraKakuProN-W6", 24.0f, eng::Size(0.0f, 0.0f),
                                                         eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    label->setColor(eng::Color3B(lowByte(characterLog->getDamageColorR()), lowByte(characterLog->getDamageColorG()),
                                 lowByte(characterLog->getDamageColorB())));
    label->enableOutline(eng::Color4B::BLACK, 2);
    label->setPosition(position + eng::Vec2(0.0f, 10.0f));
    label->setScale(1.75f);
    // The timed steps add up to 0.125 + 0.5 + 1.0 = 1.625 s. The number shrinks from 1.75 to
    // normal size, holds, then climbs from 10 to 120 above the card's position while it fades. The
    // card's display update comes last in the sequence, so the captured card must stay alive until
    // then.
    label->runAction(eng::Sequence::createWithVector({
        eng::CallFunc::create([]() { corvane::CommonSoundManager::getInstance()->playSe("se/damage", true); }),
        eng::ScaleTo::create(0.125f, 1.0f),
        eng::DelayTime::create(0.5f),
        eng::Spawn::create(eng::FadeOut::create(1.0f), eng::MoveTo::create(1.0f, position + eng::Vec2(0.0f, 120.0f)),
                           nullptr),
        eng::RemoveSelf::create(),
        eng::CallFunc::create([card]() { card->updateDisplayStatus(1); }),
    }));
    m_layer->addChild(label, 50);
    // Tested as soon as the number starts, not when it ends, so box and number run side by side.
    if (card->isDead()) {
        popDrapItem(position, characterLog);
    }
}

bool QuestTurnBehindAnimationModel::popDrapItem(const eng::Vec2& position, TurnBehindCharacterLog* characterLog)
{
    const int kind = characterLog->getDropItemStatus();
    if (kind == 0 || m_layer == nullptr) {
        return false;
    }
    VelkarisSprite* icon = QuestPlaybackUtils::createSprite(dropIconTexture(kind));
    icon->setPosition(position);
    icon->setOpacity(0);
    m_layer->addChild(icon, 29);
    QuestBattleModelDelegate* delegate = m_summary != nullptr ? m_summary->getQuestBattleModelDelegate() : nullptr;
    // The target is fixed now, at the drop. Without a delegate the box flies to (0, 0).
    const eng::Vec2 target = delegate != nullptr ? delegate->getDropItemIconLocation(kind) : eng::Vec2::ZERO;
    // The queue holds bare pointers, so this reference keeps the box alive even if the layer goes
    // first. The flight, init or the destructor gives it back.
    icon->retain();
    m_dropItems.emplace_back(icon, kind, target);

    std::vector<eng::FiniteTimeAction*> bounce = {eng::JumpBy::create(0.4f, eng::Vec2(20.0f, 0.0f), 90.0f, 1)};
    for (int i = 1; i <= 12; ++i) {
        // Each hop is 0.45 times as high as the one before. For i = 1, f = 0.45 gives 0.23 s, 9.2
        // across and 40.5 high; for i = 2, f = 0.2025 gives about 0.131 s, 4.25 across and 18.2
        // high. With the first jump the whole bounce lasts about 1.33 s and drifts about 38.8
        // sideways.
        const float f = std::pow(0.45f, static_cast<float>(i));
        bounce.push_back(eng::JumpBy::create(0.4f * f + 0.05f, eng::Vec2(20.0f * f + 0.2f, 0.0f), 90.0f * f, 1));
    }
    icon->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::Sequence::createWithVector(bounce), eng::FadeIn::create(0.25f), nullptr),
        eng::CallFunc::create([this]() { playGetDrapItemAnime(); }), nullptr));
    return true;
}

bool QuestTurnBehindAnimationModel::playGetDrapItemAnime()
{
    // The first bounce to end flies every queued box; the later ones find
    // the queue empty.
    int k = 0;
    while (!m_dropItems.empty()) {
        // Copied, not referenced, because pop_front destroys the queue's element.
        const sDropItems item = m_dropItems.front();
        m_dropItems.pop_front();
        const int kind = item.kind;
        VelkarisSprite* icon = item.sprite;
        // Box k waits k * 0.25 s. For k = 2 it leaves at 0.5 s, lands and is counted at 1.25 s,
        // and has faded out at 2.0 s. The back ease makes it draw away a little before it rushes
        // to the target.
        icon->runAction(eng::Sequence::create(
            eng::DelayTime::create(static_cast<float>(k) * 0.25f),
            eng::EaseCubicActionIn::create(eng::EaseBackIn::create(eng::MoveTo::create(0.75f, item.position))),
            eng::CallFunc::create([this, icon, kind]() {
                icon->setBlendFunc(eng::BlendFunc::ADDITIVE);
                updateDropItemStatus(kind);
            }),
            eng::Spawn::create(eng::ScaleTo::create(0.75f, 2.5f), eng::FadeOut::create(0.75f), nullptr), nullptr));
        // The queue's reference ends here, once the flight is running; from now on the box no
        // longer depends on this class to stay alive.
        icon->release();
        ++k;
    }
    return true;
}

void QuestTurnBehindAnimationModel::updateDropItemStatus(int kind)
{
    // m_summary is read when the box lands, so an init during the flight sends the count to the
    // new summary's delegate. Without a delegate the box goes uncounted.
    QuestBattleModelDelegate* delegate = m_summary != nullptr ? m_summary->getQuestBattleModelDelegate() : nullptr;
    if (delegate != nullptr) {
        delegate->onDropItem(kind, 1);
    }
}

} // namespace velkaris
