/*
 * Collects the skills of one chain: the add call makes the records, and the count, index and list
 * calls read them back in the order of adding. A ChainResultLog points to such a summary.
 */
#pragma once

#include "battle/log/BattleLogList.h"
#include "battle/log/ChainSkillResultLog.h"

#include <string>
#include <vector>

namespace velkaris {

// The skills of one chain result.
class ChainSkillResultLogSummary {
public:
    // A new, empty summary (plain heap object).
    static ChainSkillResultLogSummary* create() { return new ChainSkillResultLogSummary(); }

    ChainSkillResultLogSummary() = default;
    ~ChainSkillResultLogSummary();
    // Copying is barred because a copy would share the same record pointers.
    ChainSkillResultLogSummary(const ChainSkillResultLogSummary&) = delete;
    ChainSkillResultLogSummary& operator=(const ChainSkillResultLogSummary&) = delete;

    void addChainSkillResultLog(std::string skillName, std::string skillNameTop, std::string skillNameMiddle,
                                std::string skillNameLast, std::string imgPath, std::string imgFile);
    // Only the pointers are copied: a setter called through this vector changes the summary's own
    // record.
    std::vector<ChainSkillResultLog*> getChainSkillResultLogList() const { return m_logs.list(); }
    int getChainSkillResultLogListCount() const { return m_logs.count(); }
    ChainSkillResultLog* getChainSkillResultLog(int index) const { return m_logs.get(index); }

private:
    BattleLogList<ChainSkillResultLog> m_logs;
};

} // namespace velkaris
