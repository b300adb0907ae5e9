/*
 * Copies the arguments of one call into a new target record and appends it. Nothing is computed,
 * checked or merged on the way, so the caller decides every value. The record can still be changed
 * later through the pointer that the list hands out.
 */
#include "battle/log/TargetCharacterLogSummary.h"

namespace velkaris {

// Nearly all parameters are ints, so the compiler accepts two swapped arguments without a word. A
// new field has to be added at the same place in the declaration, here and at the callers.
void TargetCharacterLogSummary::addTargetCharacterLog(
    int spriteId, int targetGroupId, int targetType, int massNo, int cardId, int cardLevel, int cardAttribute,
    int defenceValue, int maxHpValue, int curHpValue, int damageFlag, int recoveryFlag, int avoidFlag,
    int instantDeathFlag, int beforeHpValue, int afterHpValue, int attackCnt, int damageValue, int damageTextType,
    int damageColorR, int damageColorG, int damageColorB, int damageType, int recoveryValue, int recoveryTextType,
    int recoveryColorR, int recoveryColorG, int recoveryColorB, int revivalFlag, int massNoAfterBodyBlow,
    int dropItemStatus, int dropGold, float startDelayTime, int removeFlag,
    VarEffectStartSkillLogSummary* varEffectStartSkillLogSummary)
{
    auto* log = new TargetCharacterLog();
    log->setSpriteId(spriteId);
    log->setTargetGroupId(targetGroupId);
    log->setTargetType(targetType);
    log->setMassNo(massNo);
    log->setCardId(cardId);
    log->setCardLevel(cardLevel);
    log->setCardAttribute(cardAttribute);
    log->setDefenceValue(defenceValue);
    log->setMaxHpValue(maxHpValue);
    log->setCurHpValue(curHpValue);
    log->setDamageFlag(damageFlag);
    log->setRecoveryFlag(recoveryFlag);
    log->setAvoidFlag(avoidFlag);
    log->setInstantDeathFlag(instantDeathFlag);
    log->setBeforeHpValue(beforeHpValue);
    // Stored as passed, not worked out: 100 before and a damage of 30 do not make this 70 unless
    // the caller says so.
    log->setAfterHpValue(afterHpValue);
    log->setAttackCnt(attackCnt);
    log->setDamageValue(damageValue);
    log->setDamageTextType(damageTextType);
    log->setDamageColorR(damageColorR);
    log->setDamageColorG(damageColorG);
    log->setDamageColorB(damageColorB);
    log->setDamageType(damageType);
    log->setRecoveryValue(recoveryValue);
    log->setRecoveryTextType(recoveryTextType);
    log->setRecoveryColorR(recoveryColorR);
    log->setRecoveryColorG(recoveryColorG);
    log->setRecoveryColorB(recoveryColorB);
    log->setRevivalFlag(revivalFlag);
    log->setMassNoAfterBodyBlow(massNoAfterBodyBlow);
    log->setDropItemStatus(dropItemStatus);
    log->setDropGold(dropGold);
    log->setStartDelayTime(startDelayTime);
    // This is only the starting value: ActionCharacterLogSummary::updateRemoveFlag may set the
    // flag later, but it does not clear one passed in here.
    log->setRemoveFlag(removeFlag);
    // Kept as a pointer, null included; the effect summary is shared with the caller, not copied.
    log->setVarEffectStartSkillLogSummary(varEffectStartSkillLogSummary);
    m_logs.add(log);
}

} // namespace velkaris
