#pragma once

#include "battle/log/BattleLogList.h"
#include "battle/log/VarEffectEndCharacterLog.h"

#include <vector>

namespace velkaris {

class VarEffectEndSkillLogSummary;

// The cards whose timed effects run out at the start of one side's turn.
// Only the script bridge makes it, one per call.
class VarEffectEndCharacterLogSummary {
public:
    void addVarEffectEndCharacterLog(int spriteId, int massNo, VarEffectEndSkillLogSummary* skillLogSummary);
    std::vector<VarEffectEndCharacterLog*> getVarEffectEndCharacterLogList() const { return m_logs.list(); }
    int getVarEffectEndCharacterLogListCount() const { return m_logs.count(); }
    VarEffectEndCharacterLog* getVarEffectEndCharacterLog(int index) const { return m_logs.get(index); }

private:
    BattleLogList<VarEffectEndCharacterLog> m_logs;
};

} // namespace velkaris
