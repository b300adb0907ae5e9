#pragma once

#include <jni.h>

namespace eng {

// A method found by JniSupport: the calling thread's environment, a local
// reference to the class (the caller deletes it) and the method id.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

} // namespace eng
