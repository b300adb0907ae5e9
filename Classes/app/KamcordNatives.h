#pragma once

#include <jni.h>

// The native methods of the activity (org.kanvoapp.cpp.AppActivity) through
// which it reads the recording SDK's settings. Each answers a new Java string.
extern "C" {

// "sample", whatever text is given.
JNIEXPORT jstring JNICALL Java_org_kanvoapp_cpp_AppActivity_getSample(JNIEnv* env, jobject activity, jstring text);
// "1": recording is always allowed.
JNIEXPORT jstring JNICALL Java_org_kanvoapp_cpp_AppActivity_getKamcordValidFlag(JNIEnv* env, jobject activity);
// The developer key of the settings file.
JNIEXPORT jstring JNICALL Java_org_kanvoapp_cpp_AppActivity_getKamcordKey(JNIEnv* env, jobject activity);
// The developer secret of the settings file.
JNIEXPORT jstring JNICALL Java_org_kanvoapp_cpp_AppActivity_getKamcordSecret(JNIEnv* env, jobject activity);
// The game's title.
JNIEXPORT jstring JNICALL Java_org_kanvoapp_cpp_AppActivity_getKamcordGameName(JNIEnv* env, jobject activity);
}
