/*
 * Creates the single Platform on the first call, then returns it.
 */
#include "platform/engine/base/Platform.h"

namespace eng {

Platform* Platform::getInstance()
{
    static Platform instance;
    return &instance;
}

} // namespace eng
