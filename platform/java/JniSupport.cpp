#include "JniSupport.h"

#include "JavaVirtualMachine.h"
#include "platform/engine/base/Logging.h"

namespace eng {

namespace {

// A failed lookup leaves a Java error pending; the caller only wants false.
bool clearPending(JNIEnv* env)
{
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return true;
    }
    return false;
}

bool findMethod(JniMethodInfo& info, const char* classPath, const char* methodName, const char* signature,
                bool isStatic)
{
    if (classPath == nullptr || methodName == nullptr || signature == nullptr) {
        return false;
    }
    JNIEnv* env = JniSupport::getEnv();
    if (env == nullptr) {
        return false;
    }
    jclass classID = env->FindClass(classPath);
    if (clearPending(env) || classID == nullptr) {
        if (classID != nullptr) {
            env->DeleteLocalRef(classID);
        }
        log("JniSupport: class not found: %s", classPath);
        return false;
    }
    jmethodID methodID = isStatic ? env->GetStaticMethodID(classID, methodName, signature)
                                  : env->GetMethodID(classID, methodName, signature);
    if (clearPending(env) || methodID == nullptr) {
        env->DeleteLocalRef(classID);
        log("JniSupport: method not found: %s.%s%s", classPath, methodName, signature);
        return false;
    }
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

} // namespace

bool JniSupport::getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                                     const char* signature)
{
    return findMethod(info, classPath, methodName, signature, true);
}

bool JniSupport::getMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                               const char* signature)
{
    return findMethod(info, classPath, methodName, signature, false);
}

JNIEnv* JniSupport::getEnv() { return JavaVirtualMachine::getInstance()->getEnv(); }

} // namespace eng
