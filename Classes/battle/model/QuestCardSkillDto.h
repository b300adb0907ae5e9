#pragma once

#include <string>
#include <vector>

namespace velkaris {

class VelkarisCardRowArrayResponse;

// One skill of a battle card as the card rows describe it. The card owns it
// and sorts it into its turn and before lists by the tests below; the
// scripts read it to run the skill. The numbers' meanings belong to the
// scripts. No virtual destructor: the class is final.
class QuestCardSkillDto final {
public:
    QuestCardSkillDto() = default;

    // Skill j of card row i, with its range; the caller owns it.
    static QuestCardSkillDto* fromRow(const VelkarisCardRowArrayResponse& rows, int i, int j);

    virtual int getSkillId() const;
    virtual void setSkillId(int skillId);
    virtual std::string getSkillName() const;
    virtual void setSkillName(std::string skillName);
    virtual std::string getSkillDiscription() const;
    virtual void setSkillDiscription(std::string skillDiscription);
    virtual std::string getSkillPlistDir() const;
    virtual void setSkillPlistDir(std::string skillPlistDir);
    virtual std::string getSkillPlistFile() const;
    virtual void setSkillPlistFile(std::string skillPlistFile);
    virtual std::string getSkillClass() const;
    virtual void setSkillClass(std::string skillClass);
    virtual std::string getSkillEffectKey() const;
    virtual void setSkillEffectKey(std::string skillEffectKey);
    virtual int getSkillEffectValue() const;
    virtual void setSkillEffectValue(int skillEffectValue);
    virtual int getSkillType() const;
    virtual void setSkillType(int skillType);
    virtual int getSkillCooperation() const;
    virtual void setSkillCooperation(int skillCooperation);
    virtual int getSkillRangeType() const;
    virtual void setSkillRangeType(int skillRangeType);
    virtual std::string getSkillNameTop() const;
    virtual void setSkillNameTop(std::string skillNameTop);
    virtual std::string getSkillNameMiddle() const;
    virtual void setSkillNameMiddle(std::string skillNameMiddle);
    virtual std::string getSkillNameLast() const;
    virtual void setSkillNameLast(std::string skillNameLast);
    virtual int getSkillAvoidRate() const;
    virtual void setSkillAvoidRate(int skillAvoidRate);
    virtual int getSkillLevel() const;
    virtual void setSkillLevel(int skillLevel);
    virtual int getSkillRate() const;
    virtual void setSkillRate(int skillRate);
    virtual int getQuestUseFlag() const;
    virtual void setQuestUseFlag(int questUseFlag);
    virtual int getSkillAttribute() const;
    virtual void setSkillAttribute(int skillAttribute);

    // Exactly 1; any other value is not used in quests.
    bool isQuestUseFlag() const;
    // The class name holds "Turn" / "Before" anywhere (case-sensitive).
    bool isTurnSkill() const;
    bool isBeforeSkill() const;

    // Range texts "x,y", one per square, in the order received.
    void addSkillRangePos(std::string rangePos);
    int getSkillRangePosCnt() const;
    // "" outside 0..count-1 (scripts may pass any index).
    std::string getSkillRangePos(int index) const;
    std::vector<std::string> getSkillRangePosList() const;

private:
    std::vector<std::string> m_skillRangePosList;
    int m_skillId = 0;
    std::string m_skillName;
    std::string m_skillDiscription;
    std::string m_skillPlistDir;
    std::string m_skillPlistFile;
    std::string m_skillClass;
    std::string m_skillEffectKey;
    int m_skillEffectValue = 0;
    int m_skillType = 0;
    int m_skillCooperation = 0;
    int m_skillRangeType = 0;
    std::string m_skillNameTop;
    std::string m_skillNameMiddle;
    std::string m_skillNameLast;
    int m_skillAvoidRate = 0;
    int m_skillLevel = 0;
    int m_skillRate = 0;
    int m_questUseFlag = 0;
    int m_skillAttribute = 0;
};

} // namespace velkaris
