/*
 * Carries one skill from a card row to the battle card and answers the tests by which the card
 * sorts it. fromRow copies the row's fields through the setters and appends the range squares.
 * QuestCardSprite::addQuestCardSkillDto then takes the object over and reads the class name and
 * the quest flag once, so both must be set before that call. The string getters and the range list
 * getter return copies, so changing a result leaves the skill as it was.
 */
#include "battle/model/QuestCardSkillDto.h"

#include "api/requests/VelkarisCardRowArrayResponse.h"

#include <utility>

namespace velkaris {

// The result comes from new and nothing here keeps a pointer to it, so a caller that does not hand
// it to a card has to delete it. The plist directory, plist file and range type are not filled
// from the row; they stay empty and 0 until their setters are called.
QuestCardSkillDto* QuestCardSkillDto::fromRow(const VelkarisCardRowArrayResponse& rows, int i, int j)
{
    auto* skill = new QuestCardSkillDto();
    skill->setSkillId(rows.getSkillId(i, j));
    skill->setSkillName(rows.getSkillName(i, j));
    skill->setSkillDiscription(rows.getSkillDiscription(i, j));
    skill->setSkillClass(rows.getSkillClass(i, j));
    skill->setSkillEffectKey(rows.getSkillEffectKey(i, j));
    skill->setSkillEffectValue(rows.getSkillEffectValue(i, j));
    skill->setSkillType(rows.getSkillType(i, j));
    skill->setSkillCooperation(rows.getSkillCooperation(i, j));
    skill->setSkillNameTop(rows.getSkillNameTop(i, j));
    skill->setSkillNameMiddle(rows.getSkillNameMiddle(i, j));
    skill->setSkillNameLast(rows.getSkillNameLast(i, j));
    skill->setSkillAvoidRate(rows.getSkillAvoidRate(i, j));
    skill->setSkillLevel(rows.getSkillLevel(i, j));
    skill->setSkillRate(rows.getSkillRate(i, j));
    skill->setQuestUseFlag(rows.getQuestUseFlag(i, j));
    skill->setSkillAttribute(rows.getSkillAttribute(i, j));
    // k runs in the order of the row, so getSkillRangePos(k) later gives the text that the row
    // held at k. A count of 0 leaves the range list empty.
    for (int k = 0; k < rows.getSkillRangeKeyCnt(i, j); ++k) {
        skill->addSkillRangePos(rows.getPos(i, j, k));
    }
    return skill;
}

int QuestCardSkillDto::getSkillId() const { return m_skillId; }
void QuestCardSkillDto::setSkillId(int skillId) { m_skillId = skillId; }
std::string QuestCardSkillDto::getSkillName() const { return m_skillName; }
void QuestCardSkillDto::setSkillName(std::string skillName) { m_skillName = std::move(skillName); }
std::string QuestCardSkillDto::getSkillDiscription() const { return m_skillDiscription; }
void QuestCardSkillDto::setSkillDiscription(std::string skillDiscription)
{
    m_skillDiscription = std::move(skillDiscription);
}
std::string QuestCardSkillDto::getSkillPlistDir() const { return m_skillPlistDir; }
void QuestCardSkillDto::setSkillPlistDir(std::string skillPlistDir) { m_skillPlistDir = std::move(skillPlistDir); }
std::string QuestCardSkillDto::getSkillPlistFile() const { return m_skillPlistFile; }
void QuestCardSkillDto::setSkillPlistFile(std::string skillPlistFile) { m_skillPlistFile = std::move(skillPlistFile); }
std::string QuestCardSkillDto::getSkillClass() const { return m_skillClass; }
void QuestCardSkillDto::setSkillClass(std::string skillClass) { m_skillClass = std::move(skillClass); }
std::string QuestCardSkillDto::getSkillEffectKey() const { return m_skillEffectKey; }
void QuestCardSkillDto::setSkillEffectKey(std::string skillEffectKey) { m_skillEffectKey = std::move(skillEffectKey); }
int QuestCardSkillDto::getSkillEffectValue() const { return m_skillEffectValue; }
void QuestCardSkillDto::setSkillEffectValue(int skillEffectValue) { m_skillEffectValue = skillEffectValue; }
int QuestCardSkillDto::getSkillType() const { return m_skillType; }
void QuestCardSkillDto::setSkillType(int skillType) { m_skillType = skillType; }
int QuestCardSkillDto::getSkillCooperation() const { return m_skillCooperation; }
void QuestCardSkillDto::setSkillCooperation(int skillCooperation) { m_skillCooperation = skillCooperation; }
int QuestCardSkillDto::getSkillRangeType() const { return m_skillRangeType; }
void QuestCardSkillDto::setSkillRangeType(int skillRangeType) { m_skillRangeType = skillRangeType; }
std::string QuestCardSkillDto::getSkillNameTop() const { return m_skillNameTop; }
void QuestCardSkillDto::setSkillNameTop(std::string skillNameTop) { m_skillNameTop = std::move(skillNameTop); }
std::string QuestCardSkillDto::getSkillNameMiddle() const { return m_skillNameMiddle; }
void QuestCardSkillDto::setSkillNameMiddle(std::string skillNameMiddle)
{
    m_skillNameMiddle = std::move(skillNameMiddle);
}
std::string QuestCardSkillDto::getSkillNameLast() const { return m_skillNameLast; }
void QuestCardSkillDto::setSkillNameLast(std::string skillNameLast) { m_skillNameLast = std::move(skillNameLast); }
int QuestCardSkillDto::getSkillAvoidRate() const { return m_skillAvoidRate; }
void QuestCardSkillDto::setSkillAvoidRate(int skillAvoidRate) { m_skillAvoidRate = skillAvoidRate; }
int QuestCardSkillDto::getSkillLevel() const { return m_skillLevel; }
void QuestCardSkillDto::setSkillLevel(int skillLevel) { m_skillLevel = skillLevel; }
int QuestCardSkillDto::getSkillRate() const { return m_skillRate; }
void QuestCardSkillDto::setSkillRate(int skillRate) { m_skillRate = skillRate; }
int QuestCardSkillDto::getQuestUseFlag() const { return m_questUseFlag; }
void QuestCardSkillDto::setQuestUseFlag(int questUseFlag) { m_questUseFlag = questUseFlag; }
int QuestCardSkillDto::getSkillAttribute() const { return m_skillAttribute; }
void QuestCardSkillDto::setSkillAttribute(int skillAttribute) { m_skillAttribute = skillAttribute; }

// Tests the number itself, so a flag of 2 gives false although it is not 0. The card checks this
// only while adding a skill; a later setQuestUseFlag does not move the skill between the card's
// lists.
bool QuestCardSkillDto::isQuestUseFlag() const { return m_questUseFlag == 1; }

// A class name that holds both words passes this test and isBeforeSkill. The card asks this one
// first, so such a skill lands in the turn list only.
bool QuestCardSkillDto::isTurnSkill() const { return m_skillClass.find("Turn") != std::string::npos; }

bool QuestCardSkillDto::isBeforeSkill() const { return m_skillClass.find("Before") != std::string::npos; }

// Appends without checking the text or looking for duplicates, so a square added twice is counted
// twice.
void QuestCardSkillDto::addSkillRangePos(std::string rangePos) { m_skillRangePosList.push_back(std::move(rangePos)); }

int QuestCardSkillDto::getSkillRangePosCnt() const { return static_cast<int>(m_skillRangePosList.size()); }

std::string QuestCardSkillDto::getSkillRangePos(int index) const
{
    // Both ends are checked before the cast to size_t, where a negative index would turn into a
    // huge one. With three squares, 0 to 2 give a text, while -1 and 3 give the empty string.
    if (index < 0 || index >= getSkillRangePosCnt()) {
        return "";
    }
    return m_skillRangePosList[static_cast<std::size_t>(index)];
}

std::vector<std::string> QuestCardSkillDto::getSkillRangePosList() const { return m_skillRangePosList; }

} // namespace velkaris
