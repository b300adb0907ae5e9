/*
 * Logs when a chain skill record is destroyed; its strings release themselves.
 */
#include "battle/log/ChainSkillResultLog.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

ChainSkillResultLog::~ChainSkillResultLog() { eng::log("ChainSkillResultLog destructor"); }

} // namespace velkaris
