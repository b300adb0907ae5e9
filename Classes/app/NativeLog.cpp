#include "app/NativeLog.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

void NativeLog::outLog(std::string)
{
    eng::log("Android NativeLog is disabled");
}

} // namespace velkaris
