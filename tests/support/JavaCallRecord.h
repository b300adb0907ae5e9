#pragma once

// What the Java side stand-in was asked to do (jp.corvane.libs.CallRecord).
// Header only: the programs that use it link the Java side, test_support
// does not.

#include "platform/java/JavaString.h"
#include "platform/java/JniMethodInfo.h"
#include "platform/java/JniSupport.h"

#include <jni.h>

#include <string>
#include <vector>

namespace javatest {

const char* const kCallRecordPath = "jp/corvane/libs/CallRecord";

// The texts of a Java String[] (a local reference the caller still owns).
inline std::vector<std::string> readTexts(JNIEnv* env, jobjectArray array)
{
    std::vector<std::string> texts;
    if (array == nullptr) {
        return texts;
    }
    const jsize length = env->GetArrayLength(array);
    for (jsize i = 0; i < length; ++i) {
        jobject element = env->GetObjectArrayElement(array, i);
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            break;
        }
        texts.push_back(eng::JavaString::toUtf8(env, static_cast<jstring>(element)));
        if (element != nullptr) {
            env->DeleteLocalRef(element);
        }
    }
    return texts;
}

// The entries of CallRecord since the last take, oldest first, each split
// into the method name and its arguments; the record forgets them.
inline std::vector<std::vector<std::string>> takeCalls()
{
    std::vector<std::vector<std::string>> calls;
    JNIEnv* env = eng::JniSupport::getEnv();
    eng::JniMethodInfo take;
    if (env == nullptr
        || !eng::JniSupport::getStaticMethodInfo(take, kCallRecordPath, "take", "()[Ljava/lang/String;")) {
        return calls;
    }
    jobject result = env->CallStaticObjectMethod(take.classID, take.methodID);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    } else {
        for (const std::string& entry : readTexts(env, static_cast<jobjectArray>(result))) {
            std::vector<std::string> fields(1);
            for (char c : entry) {
                if (c == '\x1f') {
                    fields.emplace_back();
                } else {
                    fields.back() += c;
                }
            }
            calls.push_back(fields);
        }
    }
    if (result != nullptr) {
        env->DeleteLocalRef(result);
    }
    env->DeleteLocalRef(take.classID);
    return calls;
}

} // namespace javatest
