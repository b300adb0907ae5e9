/*
 * Gathers one record for each card touched by an end-of-turn effect and gives them back by count
 * and index. The filled summary is handed to TurnBehindLogSummary::addTurnBehindLog, which
 * attaches it to the record of the effect itself.
 */
#pragma once

#include "battle/log/BattleLogList.h"
#include "battle/log/TurnBehindCharacterLog.h"

#include <string>

namespace velkaris {

// The cards that one end-of-turn effect touched.
class TurnBehindCharacterLogSummary {
public:
    // A new, empty summary (plain heap object).
    static TurnBehindCharacterLogSummary* create() { return new TurnBehindCharacterLogSummary(); }

    void addTurnBehindCharacterLog(int spriteId, int massNo, int maxHpValue, int beforeHpValue, int afterHpValue,
                                   int damageValue, int damageColorR, int damageColorG, int damageColorB,
                                   std::string damageSePath, int recoveryValue, int dropItemStatus, int dropGold);
    int getTurnBehindCharacterLogListCount() const { return m_logs.count(); }
    TurnBehindCharacterLog* getTurnBehindCharacterLog(int index) const { return m_logs.get(index); }

private:
    // Each call of addTurnBehindCharacterLog is meant for one card, so the count is that of
    // records.
    BattleLogList<TurnBehindCharacterLog> m_logs;
};

} // namespace velkaris
