#pragma once

#include "battle/log/BattleLogList.h"
#include "battle/log/ChainResultLog.h"

#include <string>
#include <vector>

namespace velkaris {

class ChainSkillResultLogSummary;

// The skill chains of the whole quest; the battle model owns one from its
// construction to its end, the skill chain page lists it after a win.
class ChainResultLogSummary {
public:
    // A new, empty summary (plain heap object).
    static ChainResultLogSummary* create() { return new ChainResultLogSummary(); }

    ChainResultLogSummary() = default;
    ~ChainResultLogSummary();
    ChainResultLogSummary(const ChainResultLogSummary&) = delete;
    ChainResultLogSummary& operator=(const ChainResultLogSummary&) = delete;

    void addChainResultLog(int chainCnt, std::string skillNameUnion,
                           ChainSkillResultLogSummary* chainSkillResultLogSummary);
    std::vector<ChainResultLog*> getChainResultLogList() const { return m_logs.list(); }
    int getChainResultLogListCount() const { return m_logs.count(); }
    ChainResultLog* getChainResultLog(int index) const { return m_logs.get(index); }

private:
    BattleLogList<ChainResultLog> m_logs;
};

} // namespace velkaris
