#pragma once

#include "battle/log/ActionCharacterLog.h"
#include "battle/log/BattleLogList.h"

#include <string>
#include <vector>

namespace velkaris {

class ChainImageLogSummary;
class QuestBattleModelDelegate;
class TargetCharacterLogSummary;

// The actions of one attack step, in playing order. Only the script bridge
// makes it, one per call; the wave model attaches the battle model's
// delegate, through which the playback reports drops.
class ActionCharacterLogSummary {
public:
    ActionCharacterLogSummary() = default;
    ~ActionCharacterLogSummary();
    ActionCharacterLogSummary(const ActionCharacterLogSummary&) = delete;
    ActionCharacterLogSummary& operator=(const ActionCharacterLogSummary&) = delete;

    // Adds one action, every field in argument order (skillSsbsPlayCnt3 is
    // always 1), and unless s2LogSkipFlag is set writes one battle record
    // per target to the device.
    void addActionCharacterLog(
        int s2LogSkipFlag, int spriteId, int sideType, int targetGroupId, int massNo, std::string imgPath,
        std::string imgFile, int attackSortCnt, std::string skillName, int questId, int waveNo, std::string skillClass,
        int cardId, int cardLevel, int cardMoveType, int cardAttribute, int attackValue, int attackRangeType,
        std::string sePath, int skillPlayPositionType, int skillPlistType1, int skillPlistType2, int skillPlistType3,
        std::string sePath1, std::string sePath2, std::string sePath3, std::string skillPlistDir1,
        std::string skillPlistFile1, std::string skillPlistDir2, std::string skillPlistFile2,
        std::string skillPlistDir3, std::string skillPlistFile3, std::string skillSsbsFileName1,
        std::string skillSsbsAnimeName1, std::string skillSsbsFileName2, std::string skillSsbsAnimeName2,
        std::string skillSsbsFileName3, std::string skillSsbsAnimeName3, int attackType, int skillLevel,
        std::vector<int> attackRangeList, std::string skillPlistDir, std::string skillPlistFile, float skillScaleX,
        float skillScaleY, std::string skillNameTop, std::string skillNameMiddle, std::string skillNameLast,
        int chainCnt, TargetCharacterLogSummary* targetCharacterLogSummary, ChainImageLogSummary* chainImageLogSummary);
    // Flags, over the actions added so far, the first target entry at which
    // each card's HP is 0 or below; clears nothing.
    void updateRemoveFlag();
    // One battle record per target of the action, all with the same time
    // stamp; none for an action without targets.
    static void saveS2Log(ActionCharacterLog* log, TargetCharacterLogSummary* targets);

    int getActionCharacterLogListCount() const { return m_logs.count(); }
    ActionCharacterLog* getActionCharacterLog(int index) const { return m_logs.get(index); }
    void setQuestBattleModelDelegate(QuestBattleModelDelegate* delegate) { m_delegate = delegate; }
    QuestBattleModelDelegate* getQuestBattleModelDelegate() const { return m_delegate; }

private:
    BattleLogList<ActionCharacterLog> m_logs;
    QuestBattleModelDelegate* m_delegate = nullptr;
};

} // namespace velkaris
