/*
 * Builds chain image records from plain arguments and appends them to the summary's list.
 */
#include "battle/log/ChainImageLogSummary.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

ChainImageLogSummary::~ChainImageLogSummary() { eng::log("ChainImageLogSummary destructor"); }

void ChainImageLogSummary::addChainImageLog(int no, std::string imgPath, std::string imgFile, std::string chainSePath,
                                            std::string skillName, std::string skillNameTop,
                                            std::string skillNameMiddle, std::string skillNameLast,
                                            std::string skillNameUnion)
{
    // The index for getChainImageLog is the order of adding, not the number given here: a first
    // row added with no 3 is read at index 0. Rows with equal numbers are not merged.
    auto* log = new ChainImageLog();
    log->setNo(no);
    log->setImgPath(imgPath);
    log->setImgFile(imgFile);
    log->setChainSePath(chainSePath);
    log->setSkillName(skillName);
    log->setSkillNameTop(skillNameTop);
    log->setSkillNameMiddle(skillNameMiddle);
    log->setSkillNameLast(skillNameLast);
    log->setSkillNameUnion(skillNameUnion);
    m_logs.add(log);
}

} // namespace velkaris
