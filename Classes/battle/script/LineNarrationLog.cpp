/*
 * Gives LineNarrationLog an out-of-line destructor that writes one log line.
 */
#include "battle/script/LineNarrationLog.h"

#include "platform/engine/base/Log.h"

namespace velkaris {

LineNarrationLog::~LineNarrationLog() { eng::log("LineNarrationLog destructor"); }

} // namespace velkaris
