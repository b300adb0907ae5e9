/*
 * Carries what an end-of-turn effect did to one card, as values set from outside; no field is
 * derived from another.
 */
#pragma once

#include "battle/log/BattleLogList.h"

#include <string>

namespace velkaris {

// One card touched by an end-of-turn effect.
class TurnBehindCharacterLog final {
    // Each macro use ends in a private section, so a method added after the fields needs its own
    // public label.
    BATTLE_LOG_FIELD(int, SpriteId)
    BATTLE_LOG_FIELD(int, MassNo)
    BATTLE_LOG_FIELD(int, MaxHpValue)
    BATTLE_LOG_FIELD(int, BeforeHpValue)
    BATTLE_LOG_FIELD(int, AfterHpValue)
    BATTLE_LOG_FIELD(int, DamageValue)
    BATTLE_LOG_FIELD(int, DamageColorR)
    BATTLE_LOG_FIELD(int, DamageColorG)
    BATTLE_LOG_FIELD(int, DamageColorB)
    BATTLE_LOG_FIELD(std::string, DamageSePath)
    BATTLE_LOG_FIELD(int, RecoveryValue)
    BATTLE_LOG_FIELD(int, DropItemStatus)
    BATTLE_LOG_FIELD(int, DropGold)
};

} // namespace velkaris
