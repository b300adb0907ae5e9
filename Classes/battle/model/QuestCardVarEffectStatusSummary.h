#pragma once

#include "battle/model/QuestCardVarEffectStatus.h"

#include <memory>
#include <string>
#include <vector>

namespace velkaris {

// The nine variable-effect slots of one card, at fixed indexes; the getters
// hand out the summary's own objects. Only the first five slots have icons.
class QuestCardVarEffectStatusSummary {
public:
    QuestCardVarEffectStatusSummary();

    QuestCardVarEffectStatus* getShortDistanceDefence() const;
    QuestCardVarEffectStatus* getLongDistanceDefence() const;
    QuestCardVarEffectStatus* getFlightDefence() const;
    QuestCardVarEffectStatus* getAttack() const;
    QuestCardVarEffectStatus* getDefence() const;
    QuestCardVarEffectStatus* getSpeed() const;
    QuestCardVarEffectStatus* getTurnSkillRate() const;
    QuestCardVarEffectStatus* getBeforeSkillRate() const;
    QuestCardVarEffectStatus* getDefenceSkillRate() const;

    // For each slot in index order: the raise's turns, then the cut's.
    void decreaseTurn();
    // The raise icons of slots 0 to 4 whose raise lasts, in index order.
    std::vector<std::string> getUpEffectedIconPath() const;
    // The cut icons of slots 0 to 4 whose cut lasts.
    std::vector<std::string> getDownEffectedIconPath() const;

private:
    std::vector<std::unique_ptr<QuestCardVarEffectStatus>> m_slots;
};

} // namespace velkaris
