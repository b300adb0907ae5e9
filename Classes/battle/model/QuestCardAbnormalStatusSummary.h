#pragma once

#include "battle/model/QuestCardAbnormalStatus.h"

#include <memory>
#include <string>
#include <vector>

namespace velkaris {

// The eleven abnormal statuses of one card, at fixed indexes; the getters
// hand out the summary's own objects.
class QuestCardAbnormalStatusSummary {
public:
    QuestCardAbnormalStatusSummary();

    QuestCardAbnormalStatus* getPalsy() const;
    QuestCardAbnormalStatus* getPoison() const;
    QuestCardAbnormalStatus* getSilent() const;
    QuestCardAbnormalStatus* getSleep() const;
    QuestCardAbnormalStatus* getTemptation() const;
    QuestCardAbnormalStatus* getFreezing() const;
    QuestCardAbnormalStatus* getExplodingHeat() const;
    QuestCardAbnormalStatus* getConfusion() const;
    QuestCardAbnormalStatus* getBurn() const;
    QuestCardAbnormalStatus* getCharm() const;
    QuestCardAbnormalStatus* getOtori() const;

    // Every status, in index order.
    void decreaseTurn();
    // Icons of the statuses in force: temptation, exploding heat, decoy.
    std::vector<std::string> getUpEffectedIconPath() const;
    // Paralysis, poison, freezing, confusion, burn, charm; silence and sleep
    // have no icon.
    std::vector<std::string> getDownEffectedIconPath() const;

private:
    std::vector<std::unique_ptr<QuestCardAbnormalStatus>> m_statuses;
};

} // namespace velkaris
