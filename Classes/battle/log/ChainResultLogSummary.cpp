/*
 * Appends chain results, each linked to the summary of its skills, to the quest's list.
 */
#include "battle/log/ChainResultLogSummary.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

ChainResultLogSummary::~ChainResultLogSummary() { eng::log("ChainResultLogSummary destructor"); }

void ChainResultLogSummary::addChainResultLog(int chainCnt, std::string skillNameUnion,
                                              ChainSkillResultLogSummary* chainSkillResultLogSummary)
{
    auto* log = new ChainResultLog();
    log->setChainCnt(chainCnt);
    log->setSkillNameUnion(skillNameUnion);
    // Only the pointer is stored, so skills added to that summary afterwards still show up through
    // this record.
    log->setChainSkillResultLogSummary(chainSkillResultLogSummary);
    m_logs.add(log);
}

} // namespace velkaris
