/*
 * Logs when a narration line is destroyed; its text releases itself.
 */
#include "battle/log/LineNarrationLog.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

LineNarrationLog::~LineNarrationLog() { eng::log("LineNarrationLog destructor"); }

} // namespace velkaris
