#pragma once

#include "battle/log/BattleLogList.h"
#include "battle/log/VarEffectStartSkillLog.h"

#include <string>

namespace velkaris {

// The timed effects that one hit starts on its target.
class VarEffectStartSkillLogSummary {
public:
    // A new, empty summary (plain heap object).
    static VarEffectStartSkillLogSummary* create() { return new VarEffectStartSkillLogSummary(); }

    void addVarEffectStartSkillLog(int varEffectKindType, int varEffectStatus, int varEffectValue,
                                   std::string varEffectLabel, std::string varEffectSePath,
                                   std::string varEffectIconPath, std::string skillSsbsFileName,
                                   std::string skillSsbsAnimeName);
    int getVarEffectStartSkillLogListCount() const { return m_logs.count(); }
    VarEffectStartSkillLog* getVarEffectStartSkillLog(int index) const { return m_logs.get(index); }

private:
    BattleLogList<VarEffectStartSkillLog> m_logs;
};

} // namespace velkaris
