/*
 * Defines the record's destructor, which logs and deletes neither summary pointer.
 */
#include "battle/log/ActionCharacterLog.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

ActionCharacterLog::~ActionCharacterLog() { eng::log("ActionCharacterLog destructor"); }

} // namespace velkaris
