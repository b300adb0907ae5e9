#pragma once

#include <jni.h>

extern "C" {

// Binds the activity's five natives (org.kanvoapp.cpp.AppActivity) to the
// game's exported functions. The phone's runtime finds them by name in the
// loaded library; a JVM that loads no library of ours (the host's, the
// tests') needs them registered. An error text, empty on success; a pending
// Java exception is cleared.
JNIEXPORT const char* JNICALL velkaris_bind_activity_natives(JNIEnv* env);
}
