#pragma once

#include "jni/ActivityNatives.h"

#include <jni.h>

#include <string>

// The natives that the app's activity (org.kanvoapp.cpp.AppActivity)
// declares, bound to the game's exported functions through the hook of jni/.
// On the phone the runtime finds them by name in the loaded library; the JVM
// here loads no library of ours, so the host binds them before the game
// starts.
class HostNatives {
public:
    // False (logged) when the activity is not on the class path or its
    // declarations do not match.
    static bool bindActivityNatives(JNIEnv* env);
    // The binding without the log: an error text, empty on success. Defined
    // in this header so that the test programs, which do not build the host,
    // bind the activity the same way.
    static std::string registerActivityNatives(JNIEnv* env);

    HostNatives() = delete;
};

inline std::string HostNatives::registerActivityNatives(JNIEnv* env)
{
    return velkaris_bind_activity_natives(env);
}
