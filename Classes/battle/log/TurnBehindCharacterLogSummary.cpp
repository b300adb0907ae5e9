/*
 * Makes one record per call for a card touched at the end of a turn and appends it to the list,
 * with every value taken as passed.
 */
#include "battle/log/TurnBehindCharacterLogSummary.h"

namespace velkaris {

// Apart from the path text the parameters are all ints, so their order is the only guard against
// mixing up, say, the HP before and after.
void TurnBehindCharacterLogSummary::addTurnBehindCharacterLog(int spriteId, int massNo, int maxHpValue,
                                                              int beforeHpValue, int afterHpValue, int damageValue,
                                                              int damageColorR, int damageColorG, int damageColorB,
                                                              std::string damageSePath, int recoveryValue,
                                                              int dropItemStatus, int dropGold)
{
    auto* log = new TurnBehindCharacterLog();
    log->setSpriteId(spriteId);
    log->setMassNo(massNo);
    log->setMaxHpValue(maxHpValue);
    log->setBeforeHpValue(beforeHpValue);
    log->setAfterHpValue(afterHpValue);
    log->setDamageValue(damageValue);
    log->setDamageColorR(damageColorR);
    log->setDamageColorG(damageColorG);
    log->setDamageColorB(damageColorB);
    log->setDamageSePath(damageSePath);
    log->setRecoveryValue(recoveryValue);
    log->setDropItemStatus(dropItemStatus);
    log->setDropGold(dropGold);
    // Added without looking for an earlier entry: a card touched by two effects can have two
    // records, in call order.
    m_logs.add(log);
}

} // namespace velkaris
