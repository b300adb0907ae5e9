/*
 * Looks up the activity class, registers a table of name, signature and function pointer on it,
 * and turns each failure into a text for the caller.
 */
#include "jni/ActivityNatives.h"

#include "app/KamcordNatives.h"

extern "C" {

JNIEXPORT const char* JNICALL velkaris_bind_activity_natives(JNIEnv* env)
{
    jclass activity = env->FindClass("org/kanvoapp/cpp/AppActivity");
    // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed until it
    // is cleared.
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
    // Fails with a pending NoSuchMethodError when a name and signature match no native method of
    // the class.
    bool bound = env->RegisterNatives(activity, methods, sizeof methods / sizeof methods[0]) == JNI_OK;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        bound = false;
    }
    env->DeleteLocalRef(activity);
    // Both texts are string literals, so the caller must not free them.
    return bound ? "" : "the activity's natives do not match its declarations";
}
}
