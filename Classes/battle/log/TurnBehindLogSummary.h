#pragma once

#include "battle/log/BattleLogList.h"
#include "battle/log/TurnBehindLog.h"

#include <string>
#include <vector>

namespace velkaris {

class QuestBattleModelDelegate;
class TurnBehindCharacterLogSummary;

// The end-of-turn effects of one side's turn. Only the script bridge makes
// it, one per call; the wave model attaches the battle model's delegate,
// through which the playback reports drops.
class TurnBehindLogSummary {
public:
    void addTurnBehindLog(int turnBehindType, std::string skillPlistDir, std::string skillPlistFile, std::string sePath,
                          TurnBehindCharacterLogSummary* characterLogSummary);
    std::vector<TurnBehindLog*> getTurnBehindLogList() const { return m_logs.list(); }
    int getTurnBehindLogListCount() const { return m_logs.count(); }
    TurnBehindLog* getTurnBehindLog(int index) const { return m_logs.get(index); }
    void setQuestBattleModelDelegate(QuestBattleModelDelegate* delegate) { m_delegate = delegate; }
    QuestBattleModelDelegate* getQuestBattleModelDelegate() const { return m_delegate; }

private:
    BattleLogList<TurnBehindLog> m_logs;
    QuestBattleModelDelegate* m_delegate = nullptr;
};

} // namespace velkaris
