#pragma once

#include <jni.h>

extern "C" {

// The platform's app-init hook, called once with the Java environment and a
// Java object of the platform's own (both unused) before launching: one log
// line with the hook's name, the game's screen flow installed, then the
// game's application object, which lives until the process ends.
JNIEXPORT void JNICALL velkaris_app_init(JNIEnv* env, jobject thiz);
}
