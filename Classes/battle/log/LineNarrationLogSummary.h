#pragma once

#include "battle/log/BattleLogList.h"
#include "battle/log/LineNarrationLog.h"

#include <string>
#include <vector>

namespace velkaris {

class QuestBattleModelDelegate;

// The narration lines shown before the enemies' turn. Only the script bridge
// makes it, one per call; the wave model attaches the battle model's
// delegate.
class LineNarrationLogSummary {
public:
    LineNarrationLogSummary() = default;
    ~LineNarrationLogSummary();
    LineNarrationLogSummary(const LineNarrationLogSummary&) = delete;
    LineNarrationLogSummary& operator=(const LineNarrationLogSummary&) = delete;

    void addLineNarrationLog(int no, std::string lineMessage, float displayTime);
    std::vector<LineNarrationLog*> getLineNarrationLogList() const { return m_logs.list(); }
    int getLineNarrationLogListCount() const { return m_logs.count(); }
    LineNarrationLog* getLineNarrationLog(int index) const { return m_logs.get(index); }
    void setQuestBattleModelDelegate(QuestBattleModelDelegate* delegate) { m_delegate = delegate; }
    QuestBattleModelDelegate* getQuestBattleModelDelegate() const { return m_delegate; }

private:
    BattleLogList<LineNarrationLog> m_logs;
    QuestBattleModelDelegate* m_delegate = nullptr;
};

} // namespace velkaris
