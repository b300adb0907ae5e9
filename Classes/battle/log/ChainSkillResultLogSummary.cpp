/*
 * Turns the texts of one skill into a record and appends it to its chain's list.
 */
#include "battle/log/ChainSkillResultLogSummary.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

ChainSkillResultLogSummary::~ChainSkillResultLogSummary() { eng::log("ChainSkillResultLogSummary destructor"); }

void ChainSkillResultLogSummary::addChainSkillResultLog(std::string skillName, std::string skillNameTop,
                                                        std::string skillNameMiddle, std::string skillNameLast,
                                                        std::string imgPath, std::string imgFile)
{
    auto* log = new ChainSkillResultLog();
    log->setSkillName(skillName);
    log->setSkillNameTop(skillNameTop);
    log->setSkillNameMiddle(skillNameMiddle);
    log->setSkillNameLast(skillNameLast);
    log->setImgPath(imgPath);
    log->setImgFile(imgFile);
    // Appended once filled in; the record's index is its place in the order of adding, and a skill
    // added twice gives two records.
    m_logs.add(log);
}

} // namespace velkaris
