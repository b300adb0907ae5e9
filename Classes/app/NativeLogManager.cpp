#include "app/NativeLogManager.h"

#include "app/NativeLog.h"

#include <utility>

namespace velkaris {

NativeLogManager* NativeLogManager::getInstance()
{
    static NativeLogManager* instance = new NativeLogManager();
    return instance;
}

void NativeLogManager::outLog(std::string message) { NativeLog::outLog(std::move(message)); }

} // namespace velkaris
