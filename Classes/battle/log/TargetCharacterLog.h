/*
 * Carries the outcome of one action for one card as plain values. TargetCharacterLogSummary fills
 * a record from the arguments of one add call and keeps it in its list. Nothing here checks one
 * field against another, so the HP, damage and recovery values agree only if the caller passes
 * them so.
 */
#pragma once

#include "battle/log/BattleLogList.h"

namespace velkaris {

// A forward declaration is enough, as the record only holds a pointer to this type.
class VarEffectStartSkillLogSummary;

// What one action does to one card it touches.
class TargetCharacterLog final {
    // The macro opens its own public section, so the class needs no label before the first field.
    // Flags are plain ints starting at 0, and the effect pointer starts null.
    BATTLE_LOG_FIELD(int, SpriteId)
    BATTLE_LOG_FIELD(int, TargetGroupId)
    BATTLE_LOG_FIELD(int, TargetType)
    BATTLE_LOG_FIELD(int, MassNo)
    BATTLE_LOG_FIELD(int, CardId)
    BATTLE_LOG_FIELD(int, CardLevel)
    BATTLE_LOG_FIELD(int, CardAttribute)
    BATTLE_LOG_FIELD(int, DefenceValue)
    BATTLE_LOG_FIELD(int, MaxHpValue)
    BATTLE_LOG_FIELD(int, CurHpValue)
    BATTLE_LOG_FIELD(int, DamageFlag)
    BATTLE_LOG_FIELD(int, RecoveryFlag)
    BATTLE_LOG_FIELD(int, AvoidFlag)
    BATTLE_LOG_FIELD(int, InstantDeathFlag)
    BATTLE_LOG_FIELD(int, BeforeHpValue)
    BATTLE_LOG_FIELD(int, AfterHpValue)
    BATTLE_LOG_FIELD(int, AttackCnt)
    BATTLE_LOG_FIELD(int, DamageValue)
    BATTLE_LOG_FIELD(int, DamageTextType)
    BATTLE_LOG_FIELD(int, DamageColorR)
    BATTLE_LOG_FIELD(int, DamageColorG)
    BATTLE_LOG_FIELD(int, DamageColorB)
    BATTLE_LOG_FIELD(int, DamageType)
    BATTLE_LOG_FIELD(int, RecoveryValue)
    BATTLE_LOG_FIELD(int, RecoveryTextType)
    BATTLE_LOG_FIELD(int, RecoveryColorR)
    BATTLE_LOG_FIELD(int, RecoveryColorG)
    BATTLE_LOG_FIELD(int, RecoveryColorB)
    BATTLE_LOG_FIELD(int, RevivalFlag)
    BATTLE_LOG_FIELD(int, MassNoAfterBodyBlow)
    BATTLE_LOG_FIELD(int, DropItemStatus)
    BATTLE_LOG_FIELD(int, DropGold)
    BATTLE_LOG_FIELD(float, StartDelayTime)
    BATTLE_LOG_FIELD(int, RemoveFlag)
    BATTLE_LOG_FIELD(VarEffectStartSkillLogSummary*, VarEffectStartSkillLogSummary)
};

} // namespace velkaris
