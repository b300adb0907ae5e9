/*
 * Carries the data of one battle action from the code that reports it to the code that reads it
 * back. ActionCharacterLogSummary fills a record in addActionCharacterLog, copies parts of it into
 * stored battle records in saveS2Log, and follows its target list in updateRemoveFlag. The two
 * summary pointers are borrowed, so what they point to has to outlive those readers.
 */
#pragma once

#include "battle/log/BattleLogList.h"

#include <string>
#include <vector>

namespace velkaris {

// Names are enough here because the record stores just pointers. Code that calls into a summary
// has to include its header, as ActionCharacterLogSummary.cpp does for the targets.
class ChainImageLogSummary;
class TargetCharacterLogSummary;

// One action (an attack or a skill) of one card, with the cards it touches
// and its chain cut-in rows (neither owned).
class ActionCharacterLog final {
public:
    ActionCharacterLog() = default;
    ~ActionCharacterLog();

    // The squares the action's range covers: a copy, and a replacement.
    std::vector<int> getAttackRangeList() const { return m_attackRangeList; }
    // Copies the squares, so later changes to the caller's vector do not show here; an empty
    // vector clears the range.
    void setAttackRangeList(const std::vector<int>& squares) { m_attackRangeList = squares; }

    // Each line gives a getter and a setter named after the field: SpriteId is used as getSpriteId
    // and setSpriteId. A new field also needs a setter call in addActionCharacterLog, and a line
    // in saveS2Log if it is to be stored.
    BATTLE_LOG_FIELD(int, SpriteId)
    BATTLE_LOG_FIELD(int, SideType)
    BATTLE_LOG_FIELD(int, TargetGroupId)
    BATTLE_LOG_FIELD(int, MassNo)
    BATTLE_LOG_FIELD(std::string, ImgPath)
    BATTLE_LOG_FIELD(std::string, ImgFile)
    BATTLE_LOG_FIELD(int, AttackSortCnt)
    BATTLE_LOG_FIELD(std::string, SkillName)
    BATTLE_LOG_FIELD(int, QuestId)
    BATTLE_LOG_FIELD(int, WaveNo)
    BATTLE_LOG_FIELD(std::string, SkillClass)
    BATTLE_LOG_FIELD(int, CardId)
    BATTLE_LOG_FIELD(int, CardLevel)
    BATTLE_LOG_FIELD(int, CardMoveType)
    BATTLE_LOG_FIELD(int, CardAttribute)
    BATTLE_LOG_FIELD(int, AttackValue)
    BATTLE_LOG_FIELD(int, AttackRangeType)
    BATTLE_LOG_FIELD(std::string, SePath)
    BATTLE_LOG_FIELD(int, SkillPlayPositionType)
    BATTLE_LOG_FIELD(int, SkillPlistType1)
    BATTLE_LOG_FIELD(int, SkillPlistType2)
    BATTLE_LOG_FIELD(int, SkillPlistType3)
    BATTLE_LOG_FIELD(std::string, SePath1)
    BATTLE_LOG_FIELD(std::string, SePath2)
    BATTLE_LOG_FIELD(std::string, SePath3)
    BATTLE_LOG_FIELD(std::string, SkillPlistDir1)
    BATTLE_LOG_FIELD(std::string, SkillPlistFile1)
    BATTLE_LOG_FIELD(std::string, SkillPlistDir2)
    BATTLE_LOG_FIELD(std::string, SkillPlistFile2)
    BATTLE_LOG_FIELD(std::string, SkillPlistDir3)
    BATTLE_LOG_FIELD(std::string, SkillPlistFile3)
    BATTLE_LOG_FIELD(std::string, SkillSsbsFileName1)
    BATTLE_LOG_FIELD(std::string, SkillSsbsAnimeName1)
    BATTLE_LOG_FIELD(std::string, SkillSsbsFileName2)
    BATTLE_LOG_FIELD(std::string, SkillSsbsAnimeName2)
    BATTLE_LOG_FIELD(std::string, SkillSsbsFileName3)
    BATTLE_LOG_FIELD(std::string, SkillSsbsAnimeName3)
    BATTLE_LOG_FIELD(int, SkillSsbsPlayCnt3)
    BATTLE_LOG_FIELD(int, AttackType)
    BATTLE_LOG_FIELD(int, SkillLevel)
    BATTLE_LOG_FIELD(std::string, SkillPlistDir)
    BATTLE_LOG_FIELD(std::string, SkillPlistFile)
    BATTLE_LOG_FIELD(float, SkillScaleX)
    BATTLE_LOG_FIELD(float, SkillScaleY)
    BATTLE_LOG_FIELD(std::string, SkillNameTop)
    BATTLE_LOG_FIELD(std::string, SkillNameMiddle)
    BATTLE_LOG_FIELD(std::string, SkillNameLast)
    BATTLE_LOG_FIELD(int, ChainCnt)
    BATTLE_LOG_FIELD(TargetCharacterLogSummary*, TargetCharacterLogSummary)
    BATTLE_LOG_FIELD(ChainImageLogSummary*, ChainImageLogSummary)

private:
    // The getter returns a copy, so take it once before looping: begin() and end() from two calls
    // would belong to different vectors.
    std::vector<int> m_attackRangeList;
};

} // namespace velkaris
