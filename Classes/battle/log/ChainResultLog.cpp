/*
 * Logs when a chain result is destroyed; the skill summary it points to is left alone.
 */
#include "battle/log/ChainResultLog.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

ChainResultLog::~ChainResultLog() { eng::log("ChainResultLog destructor"); }

} // namespace velkaris
