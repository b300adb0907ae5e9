/*
 * Builds one record per card with expiring effects, linking the card's sprite id to the separate
 * summary that lists those effects.
 */
#include "battle/log/VarEffectEndCharacterLogSummary.h"

namespace velkaris {

void VarEffectEndCharacterLogSummary::addVarEffectEndCharacterLog(int spriteId, int massNo,
                                                                  VarEffectEndSkillLogSummary* skillLogSummary)
{
    auto* log = new VarEffectEndCharacterLog();
    log->setSpriteId(spriteId);
    log->setMassNo(massNo);
    log->setVarEffectEndSkillLogSummary(skillLogSummary);
    m_logs.add(log);
}

} // namespace velkaris
