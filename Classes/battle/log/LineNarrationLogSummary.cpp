/*
 * Makes narration line records and appends them to the summary's list.
 */
#include "battle/log/LineNarrationLogSummary.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

LineNarrationLogSummary::~LineNarrationLogSummary() { eng::log("LineNarrationLogSummary destructor"); }

void LineNarrationLogSummary::addLineNarrationLog(int no, std::string lineMessage, float displayTime)
{
    auto* log = new LineNarrationLog();
    // The number is stored as given and sorts nothing: lines stay in the order of the add calls.
    log->setNo(no);
    log->setLineMessage(lineMessage);
    log->setDisplayTime(displayTime);
    m_logs.add(log);
}

} // namespace velkaris
