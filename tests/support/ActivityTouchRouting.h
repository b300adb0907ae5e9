#pragma once

// Asks the Java side's activity where a touch would go (org.kanvoapp.cpp.
// AppActivity.isGameViewTouch). Header only: the programs that use it link
// the Java side, test_support does not.

#include "platform/java/JniMethodInfo.h"
#include "platform/java/JniSupport.h"

#include <gtest/gtest.h>
#include <jni.h>

namespace javatest {

// True when a touch at (x, y), frame pixels from the top-left, goes to the
// game's view rather than to the web view.
inline bool isGameViewTouch(float x, float y)
{
    const char* const activityPath = "org/kanvoapp/cpp/AppActivity";
    JNIEnv* env = eng::JniSupport::getEnv();
    bool result = false;
    eng::JniMethodInfo accessor;
    if (env == nullptr || !eng::JniSupport::getStaticMethodInfo(accessor, activityPath, "getInstance",
                                                                "()Lorg/kanvoapp/cpp/AppActivity;")) {
        ADD_FAILURE() << "no activity";
        return result;
    }
    jobject activity = env->CallStaticObjectMethod(accessor.classID, accessor.methodID);
    EXPECT_FALSE(env->ExceptionCheck());
    eng::JniMethodInfo info;
    if (activity != nullptr && eng::JniSupport::getMethodInfo(info, activityPath, "isGameViewTouch", "(FF)Z")) {
        result = env->CallBooleanMethod(activity, info.methodID, x, y) == JNI_TRUE;
        EXPECT_FALSE(env->ExceptionCheck());
        env->DeleteLocalRef(info.classID);
    }
    if (activity != nullptr) {
        env->DeleteLocalRef(activity);
    }
    env->DeleteLocalRef(accessor.classID);
    return result;
}

} // namespace javatest
