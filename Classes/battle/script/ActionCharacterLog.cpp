/*
 * Logs the destruction of each record; the destructor's body does nothing else.
 */
#include "battle/script/ActionCharacterLog.h"

#include "platform/engine/base/Log.h"

namespace velkaris {

ActionCharacterLog::~ActionCharacterLog() { eng::log("ActionCharacterLog destructor"); }

} // namespace velkaris
