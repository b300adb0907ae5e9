/*
 * Gives ChainResultLog an out-of-line destructor that writes one log line.
 */
#include "battle/script/ChainResultLog.h"

#include "platform/engine/base/Log.h"

namespace velkaris {

ChainResultLog::~ChainResultLog() { eng::log("ChainResultLog destructor"); }

} // namespace velkaris
