#pragma once

#include "battle/model/QuestCardNormalStatus.h"

#include <memory>
#include <string>
#include <vector>

namespace velkaris {

// The one beneficial status of a card, avoid.
class QuestCardNormalStatusSummary {
public:
    QuestCardNormalStatusSummary();

    QuestCardNormalStatus* getAvoid() const;
    void decreaseTurn();
    // The avoid icon while avoid is in force.
    std::vector<std::string> getUpEffectedIconPath() const;
    // Always empty.
    std::vector<std::string> getDownEffectedIconPath() const;

private:
    std::vector<std::unique_ptr<QuestCardNormalStatus>> m_statuses;
};

} // namespace velkaris
