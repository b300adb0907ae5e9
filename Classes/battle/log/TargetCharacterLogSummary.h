/*
 * Gathers the target records of one action in the order they were added. The script side fills it
 * and hands it to addActionCharacterLog, which writes the battle records from the targets present
 * at that moment. A target added after that call is therefore missing from those records.
 */
#pragma once

#include "battle/log/BattleLogList.h"
#include "battle/log/TargetCharacterLog.h"

namespace velkaris {

class VarEffectStartSkillLogSummary;

// The cards one action touches, in hit order.
class TargetCharacterLogSummary {
public:
    // A new, empty summary (plain heap object).
    static TargetCharacterLogSummary* create() { return new TargetCharacterLogSummary(); }

    // The same card may be added more than once: hit twice, with HP going from 50 to 20 and then
    // to 0, it has two entries, and the remove flag belongs on the second.
    void addTargetCharacterLog(int spriteId, int targetGroupId, int targetType, int massNo, int cardId, int cardLevel,
                               int cardAttribute, int defenceValue, int maxHpValue, int curHpValue, int damageFlag,
                               int recoveryFlag, int avoidFlag, int instantDeathFlag, int beforeHpValue,
                               int afterHpValue, int attackCnt, int damageValue, int damageTextType, int damageColorR,
                               int damageColorG, int damageColorB, int damageType, int recoveryValue,
                               int recoveryTextType, int recoveryColorR, int recoveryColorG, int recoveryColorB,
                               int revivalFlag, int massNoAfterBodyBlow, int dropItemStatus, int dropGold,
                               float startDelayTime, int removeFlag,
                               VarEffectStartSkillLogSummary* varEffectStartSkillLogSummary);
    int getTargetCharacterLogListCount() const { return m_logs.count(); }
    // The result is the stored record itself, so setters called on it change what later readers
    // see.
    TargetCharacterLog* getTargetCharacterLog(int index) const { return m_logs.get(index); }

private:
    BattleLogList<TargetCharacterLog> m_logs;
};

} // namespace velkaris
