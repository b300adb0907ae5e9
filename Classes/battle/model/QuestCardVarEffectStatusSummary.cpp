/*
 * Owns one slot per variable effect and hands out plain pointers to them, so callers read and
 * change the slots directly. Turns are counted down for the whole set at once, and the icon lists
 * are worked out afresh from the remaining turns on each call. Magnitudes play no part in choosing
 * icons.
 */
#include "battle/model/QuestCardVarEffectStatusSummary.h"

namespace velkaris {

namespace {

// These values index m_slots, and the first five also index kSlotIcons. Reordering them, or adding
// one before DEFENCE, means changing the icon table to match.
enum VarEffectIndex {
    SHORT_DISTANCE_DEFENCE,
    LONG_DISTANCE_DEFENCE,
    FLIGHT_DEFENCE,
    ATTACK,
    DEFENCE,
    SPEED,
    TURN_SKILL_RATE,
    BEFORE_SKILL_RATE,
    DEFENCE_SKILL_RATE,
    VAR_EFFECT_COUNT
};

struct SlotIcons {
    const char* up;
    const char* down;
};

// Slots 0 to 4 in index order.
const SlotIcons kSlotIcons[] = {
    {"images/icon_buff_status/icon_buff_def_short_up.png", "images/icon_buff_status/icon_buff_def_short_down.png"},
    {"images/icon_buff_status/icon_buff_def_long_up.png", "images/icon_buff_status/icon_buff_def_long_down.png"},
    {"images/icon_buff_status/icon_buff_def_fly_up.png", "images/icon_buff_status/icon_buff_def_fly_down.png"},
    {"images/icon_buff_status/icon_buff_atk_up.png", "images/icon_buff_status/icon_buff_atk_down.png"},
    {"images/icon_buff_status/icon_buff_def_up.png", "images/icon_buff_status/icon_buff_def_down.png"},
};

} // namespace

// Creates the slots in enum order, each starting clear, so the getters can index without a bounds
// or null check.
QuestCardVarEffectStatusSummary::QuestCardVarEffectStatusSummary()
{
    for (int i = 0; i < VAR_EFFECT_COUNT; ++i) {
        m_slots.push_back(std::make_unique<QuestCardVarEffectStatus>());
    }
}

QuestCardVarEffectStatus* QuestCardVarEffectStatusSummary::getShortDistanceDefence() const
{
    return m_slots[SHORT_DISTANCE_DEFENCE].get();
}

QuestCardVarEffectStatus* QuestCardVarEffectStatusSummary::getLongDistanceDefence() const
{
    return m_slots[LONG_DISTANCE_DEFENCE].get();
}

QuestCardVarEffectStatus* QuestCardVarEffectStatusSummary::getFlightDefence() const
{
    return m_slots[FLIGHT_DEFENCE].get();
}

QuestCardVarEffectStatus* QuestCardVarEffectStatusSummary::getAttack() const { return m_slots[ATTACK].get(); }

QuestCardVarEffectStatus* QuestCardVarEffectStatusSummary::getDefence() const { return m_slots[DEFENCE].get(); }

QuestCardVarEffectStatus* QuestCardVarEffectStatusSummary::getSpeed() const { return m_slots[SPEED].get(); }

QuestCardVarEffectStatus* QuestCardVarEffectStatusSummary::getTurnSkillRate() const
{
    return m_slots[TURN_SKILL_RATE].get();
}

QuestCardVarEffectStatus* QuestCardVarEffectStatusSummary::getBeforeSkillRate() const
{
    return m_slots[BEFORE_SKILL_RATE].get();
}

QuestCardVarEffectStatus* QuestCardVarEffectStatusSummary::getDefenceSkillRate() const
{
    return m_slots[DEFENCE_SKILL_RATE].get();
}

// The raise and the cut of a slot run down independently: turns of 2 and 0 become 1 and 0.
void QuestCardVarEffectStatusSummary::decreaseTurn()
{
    for (const auto& slot : m_slots) {
        slot->minusRestVarBuffTurn();
        slot->minusRestVarDeBuffTurn();
    }
}

std::vector<std::string> QuestCardVarEffectStatusSummary::getUpEffectedIconPath() const
{
    std::vector<std::string> paths;
    // DEFENCE is the last slot with an icon pair; going on to SPEED would read past the end of
    // kSlotIcons.
    for (int i = 0; i <= DEFENCE; ++i) {
        if (m_slots[i]->getRestVarBuffTurn() > 0) {
            paths.push_back(kSlotIcons[i].up);
        }
    }
    return paths;
}

// Looks at the cut's turns only, so a slot with both a raise and a cut running appears in both
// lists. With 2 turns of raise on ATTACK and 1 turn of cut on DEFENCE, the up list holds the
// attack icon and this one the defence icon.
std::vector<std::string> QuestCardVarEffectStatusSummary::getDownEffectedIconPath() const
{
    std::vector<std::string> paths;
    for (int i = 0; i <= DEFENCE; ++i) {
        if (m_slots[i]->getRestVarDeBuffTurn() > 0) {
            paths.push_back(kSlotIcons[i].down);
        }
    }
    return paths;
}

} // namespace velkaris
