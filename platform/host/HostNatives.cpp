/*
 * Binds the activity's natives and turns the binding's error text into a logged bool.
 */
#include "HostNatives.h"

#include "platform/engine/base/Logging.h"

bool HostNatives::bindActivityNatives(JNIEnv* env)
{
    const std::string error = registerActivityNatives(env);
    if (!error.empty()) {
        eng::log("host: %s", error.c_str());
    }
    return error.empty();
}
