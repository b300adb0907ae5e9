/*
 * Stores a card's abnormal statuses in one vector whose positions are the enumerators below. The
 * constructor fills every position once and nothing resizes the vector later, so the getters can
 * index it without checks. The turn countdown and both icon lists work on these same objects, so a
 * change made through a getter shows in the next icon list.
 */
#include "battle/model/QuestCardAbnormalStatusSummary.h"

namespace velkaris {

namespace {

// These values are vector positions. A new status goes before ABNORMAL_COUNT, which sizes the loop
// in the constructor, and needs its own row in an icon table if it is to be shown.
enum AbnormalIndex {
    PALSY,
    POISON,
    SILENT,
    SLEEP,
    TEMPTATION,
    FREEZING,
    EXPLODING_HEAT,
    CONFUSION,
    BURN,
    CHARM,
    OTORI,
    ABNORMAL_COUNT
};

struct StatusIcon {
    AbnormalIndex index;
    const char* path;
};

// Row order is the order of the returned paths.
const StatusIcon kUpIcons[] = {
    {TEMPTATION, "images/icon_buff_status/icon_buff_status_temptation.png"},
    {EXPLODING_HEAT, "images/icon_buff_status/icon_buff_status_explosion.png"},
    {OTORI, "images/icon_buff_status/icon_buff_status_decoy.png"},
};

const StatusIcon kDownIcons[] = {
    {PALSY, "images/icon_buff_status/icon_buff_status_paralysis.png"},
    {POISON, "images/icon_buff_status/icon_buff_status_poison.png"},
    {FREEZING, "images/icon_buff_status/icon_buff_status_freeze.png"},
    {CONFUSION, "images/icon_buff_status/icon_buff_status_confusion.png"},
    {BURN, "images/icon_buff_status/icon_buff_status_burn.png"},
    {CHARM, "images/icon_buff_status/icon_buff_status_charm.png"},
};

} // namespace

QuestCardAbnormalStatusSummary::QuestCardAbnormalStatusSummary()
{
    for (int i = 0; i < ABNORMAL_COUNT; ++i) {
        // Each status is a separate heap object, so a pointer from a getter stays valid for the
        // life of the summary and must not be deleted by the caller.
        m_statuses.push_back(std::make_unique<QuestCardAbnormalStatus>());
    }
}

QuestCardAbnormalStatus* QuestCardAbnormalStatusSummary::getPalsy() const { return m_statuses[PALSY].get(); }

QuestCardAbnormalStatus* QuestCardAbnormalStatusSummary::getPoison() const { return m_statuses[POISON].get(); }

QuestCardAbnormalStatus* QuestCardAbnormalStatusSummary::getSilent() const { return m_statuses[SILENT].get(); }

QuestCardAbnormalStatus* QuestCardAbnormalStatusSummary::getSleep() const { return m_statuses[SLEEP].get(); }

QuestCardAbnormalStatus* QuestCardAbnormalStatusSummary::getTemptation() const { return m_statuses[TEMPTATION].get(); }

QuestCardAbnormalStatus* QuestCardAbnormalStatusSummary::getFreezing() const { return m_statuses[FREEZING].get(); }

QuestCardAbnormalStatus* QuestCardAbnormalStatusSummary::getExplodingHeat() const
{
    return m_statuses[EXPLODING_HEAT].get();
}

QuestCardAbnormalStatus* QuestCardAbnormalStatusSummary::getConfusion() const { return m_statuses[CONFUSION].get(); }

QuestCardAbnormalStatus* QuestCardAbnormalStatusSummary::getBurn() const { return m_statuses[BURN].get(); }

QuestCardAbnormalStatus* QuestCardAbnormalStatusSummary::getCharm() const { return m_statuses[CHARM].get(); }

QuestCardAbnormalStatus* QuestCardAbnormalStatusSummary::getOtori() const { return m_statuses[OTORI].get(); }

void QuestCardAbnormalStatusSummary::decreaseTurn()
{
    for (const auto& status : m_statuses) {
        status->decreaseTurn();
    }
}

// Filters the table by turns left. With temptation at 2, exploding heat at 0 and decoy at 1, the
// result is the temptation path, then the decoy path; with none in force it is empty.
std::vector<std::string> QuestCardAbnormalStatusSummary::getUpEffectedIconPath() const
{
    std::vector<std::string> paths;
    for (const StatusIcon& icon : kUpIcons) {
        if (m_statuses[icon.index]->getTurn() > 0) {
            paths.push_back(icon.path);
        }
    }
    return paths;
}

// Works like the list above on the other table. Silence and sleep have no row, so a card with only
// those gets an empty list.
std::vector<std::string> QuestCardAbnormalStatusSummary::getDownEffectedIconPath() const
{
    std::vector<std::string> paths;
    for (const StatusIcon& icon : kDownIcons) {
        if (m_statuses[icon.index]->getTurn() > 0) {
            paths.push_back(icon.path);
        }
    }
    return paths;
}

} // namespace velkaris
