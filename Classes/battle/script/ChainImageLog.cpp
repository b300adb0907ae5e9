/*
 * Gives ChainImageLog an out-of-line destructor that writes one log line.
 */
#include "battle/script/ChainImageLog.h"

#include "platform/engine/base/Log.h"

namespace velkaris {

ChainImageLog::~ChainImageLog() { eng::log("ChainImageLog destructor"); }

} // namespace velkaris
