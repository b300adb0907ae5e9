#include "KamcordNatives.h"

#include "platform/java/JavaString.h"
#include "platform/settings/Settings.h"

extern "C" {

JNIEXPORT jstring JNICALL Java_org_kanvoapp_cpp_AppActivity_getSample(JNIEnv* env, jobject, jstring)
{
    return eng::JavaString::newString(env, "sample");
}

JNIEXPORT jstring JNICALL Java_org_kanvoapp_cpp_AppActivity_getKamcordValidFlag(JNIEnv* env, jobject)
{
    return eng::JavaString::newString(env, "1");
}

JNIEXPORT jstring JNICALL Java_org_kanvoapp_cpp_AppActivity_getKamcordKey(JNIEnv* env, jobject)
{
    return eng::JavaString::newString(env, settings::Settings::getInstance()->getRecordingKey());
}

JNIEXPORT jstring JNICALL Java_org_kanvoapp_cpp_AppActivity_getKamcordSecret(JNIEnv* env, jobject)
{
    return eng::JavaString::newString(env, settings::Settings::getInstance()->getRecordingSecret());
}

JNIEXPORT jstring JNICALL Java_org_kanvoapp_cpp_AppActivity_getKamcordGameName(JNIEnv* env, jobject)
{
    return eng::JavaString::newString(env, "天穹ヴェルカリス");
}
}
