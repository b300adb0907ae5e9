#pragma once

#include "app/KamcordNatives.h"

#include <jni.h>

#include <string>

// The natives that the app's activity (org.kanvoapp.cpp.AppActivity)
// declares, bound to the game's exported functions. On the phone the runtime
// finds them by name in the loaded library; the JVM here loads no library of
// ours, so the host binds them before the game starts.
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
    jclass activity = env->FindClass("org/kanvoapp/cpp/AppActivity");
    if (env->ExceptionCheck() || activity == nullptr) {
        env->ExceptionClear();
        return "AppActivity is not on the class path";
    }
    const char* const kNoArgument = "()Ljava/lang/String;";
    JNINativeMethod methods[] = {
        {const_cast<char*>("getSample"), const_cast<char*>("(Ljava/lang/String;)Ljava/lang/String;"),
         reinterpret_cast<void*>(&Java_org_kanvoapp_cpp_AppActivity_getSample)},
        {const_cast<char*>("getKamcordValidFlag"), const_cast<char*>(kNoArgument),
         reinterpret_cast<void*>(&Java_org_kanvoapp_cpp_AppActivity_getKamcordValidFlag)},
        {const_cast<char*>("getKamcordKey"), const_cast<char*>(kNoArgument),
         reinterpret_cast<void*>(&Java_org_kanvoapp_cpp_AppActivity_getKamcordKey)},
        {const_cast<char*>("getKamcordSecret"), const_cast<char*>(kNoArgument),
         reinterpret_cast<void*>(&Java_org_kanvoapp_cpp_AppActivity_getKamcordSecret)},
        {const_cast<char*>("getKamcordGameName"), const_cast<char*>(kNoArgument),
         reinterpret_cast<void*>(&Java_org_kanvoapp_cpp_AppActivity_getKamcordGameName)},
    };
    bool bound = env->RegisterNatives(activity, methods, sizeof methods / sizeof methods[0]) == JNI_OK;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        bound = false;
    }
    env->DeleteLocalRef(activity);
    return bound ? "" : "the activity's natives do not match its declarations";
}
