/*
 * Logs when a chain image record is destroyed; its strings release themselves.
 */
#include "battle/log/ChainImageLog.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

ChainImageLog::~ChainImageLog() { eng::log("ChainImageLog destructor"); }

} // namespace velkaris
