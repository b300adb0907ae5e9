#pragma once

// Binds the game's five activity natives (app/KamcordNatives.h) to
// org.kanvoapp.cpp.AppActivity: the JVM here loads no library of ours.
// Header only: the programs that use it link the Java side and the natives,
// test_support does not.

#include "app/KamcordNatives.h"

#include <jni.h>

#include <string>

namespace javatest {

// An error text, empty on success.
inline std::string bindActivityNatives(JNIEnv* env)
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
    const jint result = env->RegisterNatives(activity, methods, sizeof methods / sizeof methods[0]);
    bool failed = result != JNI_OK;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        failed = true;
    }
    env->DeleteLocalRef(activity);
    return failed ? "the activity's natives do not match its declarations" : "";
}

} // namespace javatest
