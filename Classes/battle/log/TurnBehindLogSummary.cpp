/*
 * Packs the arguments of one end-of-turn effect into a new TurnBehindLog and adds it to the
 * summary's list.
 */
#include "battle/log/TurnBehindLogSummary.h"

namespace velkaris {

void TurnBehindLogSummary::addTurnBehindLog(int turnBehindType, std::string skillPlistDir, std::string skillPlistFile,
                                            std::string sePath, TurnBehindCharacterLogSummary* characterLogSummary)
{
    auto* log = new TurnBehindLog();
    log->setTurnBehindType(turnBehindType);
    log->setSkillPlistDir(skillPlistDir);
    log->setSkillPlistFile(skillPlistFile);
    log->setSePath(sePath);
    // The record's field is a pointer, so the cards stay in their own summary.
    log->setTurnBehindCharacterLogSummary(characterLogSummary);
    m_logs.add(log);
}

} // namespace velkaris
