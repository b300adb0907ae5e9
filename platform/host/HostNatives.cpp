#include "HostNatives.h"

#include "app/KamcordNatives.h"
#include "platform/engine/Log.h"

bool HostNatives::bindActivityNatives(JNIEnv* env)
{
    jclass activity = env->FindClass("org/kanvoapp/cpp/AppActivity");
    if (env->ExceptionCheck() || activity == nullptr) {
        env->ExceptionClear();
        eng::log("host: AppActivity is not on the class path");
        return false;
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
    if (!bound) {
        eng::log("host: the activity's natives do not match its declarations");
    }
    return bound;
}
