#pragma once

// Binds the game's five activity natives (the hook of jni/ActivityNatives.h)
// to org.kanvoapp.cpp.AppActivity as the host does: the JVM here loads no
// library of ours. Header only: the programs that use it link the Java side
// and the natives, test_support does not.

#include "platform/host/HostNatives.h"

#include <jni.h>

#include <string>

namespace javatest {

// An error text, empty on success.
inline std::string bindActivityNatives(JNIEnv* env)
{
    return HostNatives::registerActivityNatives(env);
}

} // namespace javatest
