/*
 * Holds a card's statuses in a vector with one entry, avoid, and passes turn counting and the icon
 * query on to it.
 */
#include "battle/model/QuestCardNormalStatusSummary.h"

namespace velkaris {

namespace {

const char* const kAvoidIcon = "images/icon_buff_status/icon_buff_status_avoid.png";

} // namespace

QuestCardNormalStatusSummary::QuestCardNormalStatusSummary()
{
    // getAvoid and decreaseTurn read index 0 without a check, so this entry has to exist from
    // construction on.
    m_statuses.push_back(std::make_unique<QuestCardNormalStatus>());
}

QuestCardNormalStatus* QuestCardNormalStatusSummary::getAvoid() const { return m_statuses[0].get(); }

void QuestCardNormalStatusSummary::decreaseTurn() { m_statuses[0]->decreaseTurn(); }

std::vector<std::string> QuestCardNormalStatusSummary::getUpEffectedIconPath() const
{
    std::vector<std::string> paths;
    if (getAvoid()->getTurn() > 0) {
        paths.push_back(kAvoidIcon);
    }
    return paths;
}

std::vector<std::string> QuestCardNormalStatusSummary::getDownEffectedIconPath() const { return {}; }

} // namespace velkaris
