/*
 * Turns battle log entries into readable lines and hands them to the engine's trace. The private
 * helpers build the pieces: card names, effect texts, target texts and drops, which the record
 * methods join into one line each. Log entries carry sprite ids, so the side models passed in are
 * needed to find the card behind an entry. Nothing is kept between calls, and cards, logs and
 * models are only read. Since names and squares come from the live cards, a line shows the state
 * at the moment of the call, so it has to be recorded before the playback changes the field.
 */
#include "battle/model/QuestBattleTrace.h"

#include "api/requests/HttpJsonNewQuestResultSetting.h"
#include "battle/log/ActionCharacterLog.h"
#include "battle/log/TargetCharacterLogSummary.h"
#include "battle/log/TurnBehindCharacterLogSummary.h"
#include "battle/log/TurnBehindLog.h"
#include "battle/log/VarEffectStartSkillLog.h"
#include "battle/log/VarEffectStartSkillLogSummary.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "platform/engine/base/Trace.h"

#include <vector>

namespace velkaris {

namespace {

const char* const kCategory = "battle";

// The separator goes in only once some text exists, so a list of one part has none and an empty
// list gives an empty string. {"a", "b"} with ", " gives "a, b".
std::string joined(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : separator) + part;
    }
    return text;
}

std::string cardsText(const QuestCardModel* cards)
{
    std::vector<std::string> names;
    if (cards != nullptr) {
        for (const QuestCardSprite* card : cards->getAliveQuestCardSpriteList()) {
            names.push_back(QuestBattleTrace::getCardText(card));
        }
    }
    // A null model and a side whose cards are all dead read the same here.
    return names.empty() ? "nobody" : joined(names, ", ");
}

// The card of a log entry, by its sprite on that side; the entry's own card
// id and square when the side has no such sprite.
std::string entryCardText(const QuestCardModel* side, int spriteId, int cardId, int massNo)
{
    const QuestCardSprite* card = side != nullptr ? side->getQuestCardSpriteWithSpriteId(spriteId) : nullptr;
    if (card != nullptr) {
        return QuestBattleTrace::getCardText(card);
    }
    return "card " + std::to_string(cardId) + " (" + std::to_string(massNo) + ")";
}

// The timed effects by the kinds of the status balloon's icons.
std::string effectName(int kind)
{
    switch (kind) {
    case 1:
        return "short-range defence";
    case 2:
        return "long-range defence";
    case 3:
        return "defence in flight";
    case 4:
        return "attack";
    case 5:
        return "defence";
    case 30:
        return "avoidance";
    case 50:
        return "paralysis";
    case 51:
        return "poison";
    case 52:
        return "silence";
    case 53:
        return "sleep";
    case 54:
        return "temptation";
    case 55:
        return "freezing";
    case 56:
        return "exploding heat";
    case 57:
        return "confusion";
    case 58:
        return "burn";
    case 59:
        return "charm";
    case 60:
        return "decoy";
    default:
        // Kinds without a name keep their number, so kind 7 reads "effect 7" and the line still
        // tells them apart.
        return "effect " + std::to_string(kind);
    }
}

std::string effectText(const VarEffectStartSkillLog* effect)
{
    const int kind = effect->getVarEffectKindType();
    std::string text = effectName(kind);
    // Kinds below 50 change a value and so need a direction: status 2 is down, anything else up.
    // Kinds from 50 on are conditions and have none. Kind 4 with status 2 and value 20 gives
    // "attack down 20", kind 51 with value 30 gives "poison 30". An unnamed kind below 50 gets a
    // direction as well.
    if (kind < 50) {
        text += effect->getVarEffectStatus() == 2 ? " down" : " up";
    }
    return text + " " + std::to_string(effect->getVarEffectValue());
}

// What the value shows first (death, miss, recovery, damage), then what
// else the entry does to the card. A card that stands on the other side
// than the entry's target type says is named, and marked: the playback looks
// for it on the side the type names and shows nothing of it.
std::string targetText(const TargetCharacterLog* target, const QuestCardModel* acting, const QuestCardModel* other)
{
    // Target type 1 means the acting side, for example a heal on an ally; every other value means
    // the opposite side. recordAction repeats this choice for the drops, so the two must stay the
    // same.
    const QuestCardModel* side = target->getTargetType() == 1 ? acting : other;
    const QuestCardModel* otherSide = side == acting ? other : acting;
    const bool shown = side != nullptr && side->getQuestCardSpriteWithSpriteId(target->getSpriteId()) != nullptr;
    // True only when the named side lacks the sprite and the opposite side has it. A sprite found
    // on neither side is not marked; it just falls back to the ids of the entry.
    const bool elsewhere =
        !shown && otherSide != nullptr && otherSide->getQuestCardSpriteWithSpriteId(target->getSpriteId()) != nullptr;
    std::vector<std::string> parts;
    // The first flag that is set wins, so an entry with both the avoid and the damage flag reads
    // "miss" and its damage value is left out. With none of the four set, the line starts directly
    // with the effects.
    if (target->getInstantDeathFlag() != 0) {
        parts.push_back("instant death");
    } else if (target->getAvoidFlag() != 0) {
        parts.push_back("miss");
    } else if (target->getRecoveryFlag() != 0) {
        parts.push_back(std::to_string(target->getRecoveryValue()) + " healed");
    } else if (target->getDamageFlag() != 0) {
        parts.push_back(std::to_string(target->getDamageValue()) + " damage");
    }
    // The summary may be null; the loop condition tests that before the count is read.
    const VarEffectStartSkillLogSummary* effects = target->getVarEffectStartSkillLogSummary();
    for (int i = 0; effects != nullptr && i < effects->getVarEffectStartSkillLogListCount(); ++i) {
        parts.push_back(effectText(effects->getVarEffectStartSkillLog(i)));
    }
    if (target->getRevivalFlag() != 0) {
        parts.push_back("revived");
    }
    // Square 0 stands for no push, and a push that ends on the card's own square is left out too.
    if (target->getMassNoAfterBodyBlow() != 0 && target->getMassNoAfterBodyBlow() != target->getMassNo()) {
        parts.push_back("pushed to " + std::to_string(target->getMassNoAfterBodyBlow()));
    }
    if (target->getRemoveFlag() != 0) {
        parts.push_back("defeated");
    }
    if (elsewhere) {
        // The note names the side the type asked for, not the one where the card stands: type 1
        // with the card among the others ends in "names the acting side)".
        parts.push_back("not shown (target type " + std::to_string(target->getTargetType()) + " names " +
                        (target->getTargetType() == 1 ? "the acting side)" : "the other side)"));
    }
    // Looks on the side where the card really is, so that a marked entry still gets its name and
    // current square instead of bare ids.
    const std::string card = entryCardText(elsewhere ? otherSide : side, target->getSpriteId(), target->getCardId(),
                                           target->getMassNo());
    return parts.empty() ? card : card + " " + joined(parts, ", ");
}

// "50 gold, a bronze box": what the entries dropped, in their order.
class Drops {
public:
    // Called once per entry. Gold adds up to one sum while boxes stay separate, so two bronze
    // boxes read "a bronze box, a bronze box". A status outside 1 to 3 adds no box, though its
    // gold still counts.
    void add(int gold, int boxStatus)
    {
        // Summed as the counter sums it.
        m_gold += gold;
        switch (boxStatus) {
        case 1:
            m_boxes.push_back("a bronze box");
            break;
        case 2:
            m_boxes.push_back("a silver box");
            break;
        case 3:
            m_boxes.push_back("a gold box");
            break;
        default:
            break;
        }
    }
    // "" when nothing dropped, else "; drops ...".
    std::string text() const
    {
        // Gold comes first whatever the order of the entries, then the boxes in the order they
        // were added. A gold sum of 0 is left out.
        std::vector<std::string> parts;
        if (m_gold != 0) {
            parts.push_back(std::to_string(m_gold) + " gold");
        }
        parts.insert(parts.end(), m_boxes.begin(), m_boxes.end());
        return parts.empty() ? "" : "; drops " + joined(parts, ", ");
    }

private:
    int m_gold = 0;
    std::vector<std::string> m_boxes;
};

} // namespace

// The card must not be null. The square is the current one, so a card that has moved reads with
// its new square.
std::string QuestBattleTrace::getCardText(const QuestCardSprite* card)
{
    const std::string name = card->getCardName().empty() ? "card " + std::to_string(card->getCardId())
                                                         : card->getCardName();
    return name + " (" + std::to_string(card->getCurrentMassNo()) + ")";
}

void QuestBattleTrace::recordWaveStart(int waveNo, int waveCount, const QuestCardModel* own,
                                       const QuestCardModel* enemies)
{
    eng::Trace::getInstance()->record(kCategory, "wave " + std::to_string(waveNo) + " of " +
                                                     std::to_string(waveCount) + ": " + cardsText(own) +
                                                     " against " + cardsText(enemies));
}

void QuestBattleTrace::recordPhase(int sideType, int turn)
{
    // Only the player's side value selects the first text; every other value reads as the enemy
    // phase.
    eng::Trace::getInstance()->record(kCategory, std::string(sideType == QuestCardSprite::SIDE_TYPE_SELF
                                                                 ? "player phase, turn "
                                                                 : "enemy phase, turn ") +
                                                     std::to_string(turn));
}

// Builds the line in three parts: the acting card with its skill, the targets, the drops. A skill
// name "Blaze", chain count 2 and one target C on square 3 with 250 damage give "A (31) Blaze
// (chain 2) → C (3) 250 damage". Without a skill name the verb is "attacks"; without targets the
// line ends in ", no target".
void QuestBattleTrace::recordAction(const ActionCharacterLog* log, const QuestCardModel* acting,
                                    const QuestCardModel* other)
{
    if (log == nullptr) {
        return;
    }
    std::string text = entryCardText(acting, log->getSpriteId(), log->getCardId(), log->getMassNo()) + " " +
                       (log->getSkillName().empty() ? "attacks" : log->getSkillName());
    // A chain count of 0 means no chain and adds nothing.
    if (log->getChainCnt() != 0) {
        text += " (chain " + std::to_string(log->getChainCnt()) + ")";
    }
    const TargetCharacterLogSummary* targets = log->getTargetCharacterLogSummary();
    std::vector<std::string> hits;
    Drops drops;
    for (int i = 0; targets != nullptr && i < targets->getTargetCharacterLogListCount(); ++i) {
        const TargetCharacterLog* target = targets->getTargetCharacterLog(i);
        hits.push_back(targetText(target, acting, other));
        // Checked against the named side only, so a target that targetText marks as "not shown"
        // adds its text to the line but none of its gold or boxes.
        const QuestCardModel* side = target->getTargetType() == 1 ? acting : other;
        // A card that is not on the field shows nothing and drops nothing.
        if (side != nullptr && side->getQuestCardSpriteWithSpriteId(target->getSpriteId()) != nullptr) {
            drops.add(target->getDropGold(), target->getDropItemStatus());
        }
    }
    text += hits.empty() ? ", no target" : " → " + joined(hits, "; ");
    eng::Trace::getInstance()->record(kCategory, text + drops.text());
}

// Writes one line per damaged card, unlike recordAction, which puts all targets on one. Type 1 is
// poison and type 2 burn; a log of another type writes nothing.
void QuestBattleTrace::recordTurnBehind(const TurnBehindLog* log, const QuestCardModel* cards)
{
    if (log == nullptr || (log->getTurnBehindType() != 1 && log->getTurnBehindType() != 2)) {
        return;
    }
    const TurnBehindCharacterLogSummary* characters = log->getTurnBehindCharacterLogSummary();
    for (int i = 0; characters != nullptr && i < characters->getTurnBehindCharacterLogListCount(); ++i) {
        const TurnBehindCharacterLog* entry = characters->getTurnBehindCharacterLog(i);
        // Entries without damage would only add noise such as "0 damage".
        if (entry->getDamageValue() <= 0) {
            continue;
        }
        const QuestCardSprite* card =
            cards != nullptr ? cards->getQuestCardSpriteWithSpriteId(entry->getSpriteId()) : nullptr;
        if (card == nullptr) {
            // The playback shows nothing for it either.
            continue;
        }
        // The explicit std::string is required: a literal plus the const char* chosen by the
        // condition would be an addition of two pointers.
        std::string text = std::string("end of turn: ") + (log->getTurnBehindType() == 1 ? "poison" : "burn") +
                           " on " + getCardText(card) + " " + std::to_string(entry->getDamageValue()) + " damage";
        // Defeat is read from the HP in the log, whereas the drops below ask the card itself. The
        // two can differ, so a line may say "defeated" and still list no box.
        if (entry->getAfterHpValue() <= 0) {
            text += ", defeated";
        }
        // Boxes only, and only of cards already down when the playback
        // starts, as it pops them.
        Drops drops;
        if (card->isDead()) {
            drops.add(0, entry->getDropItemStatus());
        }
        eng::Trace::getInstance()->record(kCategory, text + drops.text());
    }
}

void QuestBattleTrace::recordAnswer(const std::string& text) { eng::Trace::getInstance()->record("continue", text); }

// Writes its three lines even when nothing was won; empty lists then read "none", so a reader can
// tell no items from no record.
void QuestBattleTrace::recordResult(const HttpDataNewQuestResultSettingNormalResponse& answer)
{
    eng::Trace* trace = eng::Trace::getInstance();
    trace->record("result", "experience +" + std::to_string(answer.getGainExp()) + ", level " +
                                std::to_string(answer.getBeforeLevel()) + " → " +
                                std::to_string(answer.getAfterLevel()) + ", gold +" +
                                std::to_string(answer.getGainGold()) + ", love points +" +
                                std::to_string(answer.getPlusLovePt()));
    std::vector<std::string> items;
    for (int i = 0; i < answer.getItemKeyCnt(); ++i) {
        items.push_back(answer.getItemName(i));
    }
    trace->record("result", "items: " + (items.empty() ? std::string("none") : joined(items, ", ")));
    std::vector<std::string> rewards;
    for (int i = 0; i < answer.getMissionClearKeyCnt(); ++i) {
        // The name and the count share one index, so reward i reads like "Potion ×3".
        rewards.push_back(answer.getMissionItemName(i) + " ×" + std::to_string(answer.getMissionItemCount(i)));
    }
    trace->record("result",
                  "mission clear rewards: " + (rewards.empty() ? std::string("none") : joined(rewards, ", ")));
}

void QuestBattleTrace::recordWaveResult(int waveNo, int waveCount, const std::string& result)
{
    eng::Trace::getInstance()->record(kCategory, "wave " + std::to_string(waveNo) + " of " +
                                                     std::to_string(waveCount) + " " + result);
}

// Target square 0 selects the long press text; any other value is taken as the end of a swipe.
void QuestBattleTrace::recordGuide(int handMassNo, int selectMassNo)
{
    eng::Trace::getInstance()->record("tutorial", selectMassNo == 0
                                                      ? "guide: long press on square " + std::to_string(handMassNo)
                                                      : "guide: swipe from square " + std::to_string(handMassNo) +
                                                            " to square " + std::to_string(selectMassNo));
}

} // namespace velkaris
