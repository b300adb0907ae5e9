#pragma once

#include <jni.h>

// The natives that the app's activity (org.kanvoapp.cpp.AppActivity)
// declares, bound to the game's exported functions. On the phone the runtime
// finds them by name in the loaded library; the JVM here loads no library of
// ours, so the host binds them before the game starts.
class HostNatives {
public:
    // False (logged) when the activity is not on the class path or its
    // declarations do not match.
    static bool bindActivityNatives(JNIEnv* env);

    HostNatives() = delete;
};
