#pragma once

#include "battle/log/BattleLogList.h"
#include "battle/log/ChainImageLog.h"

#include <string>

namespace velkaris {

// The chain cut-in rows of one action; empty when the action has none.
class ChainImageLogSummary {
public:
    // A new, empty summary (plain heap object).
    static ChainImageLogSummary* create() { return new ChainImageLogSummary(); }

    ChainImageLogSummary() = default;
    ~ChainImageLogSummary();
    ChainImageLogSummary(const ChainImageLogSummary&) = delete;
    ChainImageLogSummary& operator=(const ChainImageLogSummary&) = delete;

    void addChainImageLog(int no, std::string imgPath, std::string imgFile, std::string chainSePath,
                          std::string skillName, std::string skillNameTop, std::string skillNameMiddle,
                          std::string skillNameLast, std::string skillNameUnion);
    int getChainImageLogListCount() const { return m_logs.count(); }
    ChainImageLog* getChainImageLog(int index) const { return m_logs.get(index); }

private:
    BattleLogList<ChainImageLog> m_logs;
};

} // namespace velkaris
