#pragma once

#include "battle/log/BattleLogList.h"
#include "battle/log/VarEffectEndSkillLog.h"

#include <string>

namespace velkaris {

// The timed effects of one card that run out.
class VarEffectEndSkillLogSummary {
public:
    // A new, empty summary (plain heap object).
    static VarEffectEndSkillLogSummary* create() { return new VarEffectEndSkillLogSummary(); }

    void addVarEffectEndSkillLog(int varEffectKindType, int varEffectStatus, int varEffectValue,
                                 std::string varEffectLabel, std::string varEffectSePath, std::string varEffectIconPath,
                                 std::string skillSsbsFileName, std::string skillSsbsAnimeName);
    int getVarEffectEndSkillLogListCount() const { return m_logs.count(); }
    VarEffectEndSkillLog* getVarEffectEndSkillLog(int index) const { return m_logs.get(index); }

private:
    BattleLogList<VarEffectEndSkillLog> m_logs;
};

} // namespace velkaris
