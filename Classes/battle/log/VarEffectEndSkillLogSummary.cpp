/*
 * Copies the details of one expiring effect into a new record and adds it to the list of the card
 * that this summary stands for.
 */
#include "battle/log/VarEffectEndSkillLogSummary.h"

namespace velkaris {

// Three ints are followed by five strings, so two swapped arguments of the same type still
// compile; keep callers in exactly this order.
void VarEffectEndSkillLogSummary::addVarEffectEndSkillLog(int varEffectKindType, int varEffectStatus,
                                                          int varEffectValue, std::string varEffectLabel,
                                                          std::string varEffectSePath, std::string varEffectIconPath,
                                                          std::string skillSsbsFileName, std::string skillSsbsAnimeName)
{
    auto* log = new VarEffectEndSkillLog();
    log->setVarEffectKindType(varEffectKindType);
    log->setVarEffectStatus(varEffectStatus);
    log->setVarEffectValue(varEffectValue);
    log->setVarEffectLabel(varEffectLabel);
    log->setVarEffectSePath(varEffectSePath);
    log->setVarEffectIconPath(varEffectIconPath);
    log->setSkillSsbsFileName(skillSsbsFileName);
    log->setSkillSsbsAnimeName(skillSsbsAnimeName);
    m_logs.add(log);
}

} // namespace velkaris
