#include "JavaSideCalls.h"

#include "support/ActivityNatives.h"

#include "platform/java/JavaString.h"
#include "platform/java/JniSupport.h"

namespace javatest {

namespace {

bool clearPending(JNIEnv* env)
{
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return true;
    }
    return false;
}

} // namespace

std::string textSignature(size_t argumentCount)
{
    std::string signature = "(";
    for (size_t i = 0; i < argumentCount; ++i) {
        signature += "Ljava/lang/String;";
    }
    return signature + ")Ljava/lang/String;";
}

jobject getInstance(JNIEnv* env, const std::string& classPath)
{
    eng::JniMethodInfo accessor;
    const std::string signature = "()L" + classPath + ";";
    if (!eng::JniSupport::getStaticMethodInfo(accessor, classPath.c_str(), "getInstance", signature.c_str())) {
        return nullptr;
    }
    jobject instance = env->CallStaticObjectMethod(accessor.classID, accessor.methodID);
    if (clearPending(env)) {
        instance = nullptr;
    }
    env->DeleteLocalRef(accessor.classID);
    return instance;
}

TextAnswer callText(const std::string& classPath, const std::string& method, const std::vector<std::string>& args)
{
    TextAnswer answer;
    JNIEnv* env = eng::JniSupport::getEnv();
    if (env == nullptr || args.size() > 4) {
        return answer;
    }
    jobject instance = getInstance(env, classPath);
    if (instance == nullptr) {
        return answer;
    }
    eng::JniMethodInfo info;
    const std::string signature = textSignature(args.size());
    if (eng::JniSupport::getMethodInfo(info, classPath.c_str(), method.c_str(), signature.c_str())) {
        jstring texts[4] = {nullptr, nullptr, nullptr, nullptr};
        for (size_t i = 0; i < args.size(); ++i) {
            texts[i] = eng::JavaString::newString(env, args[i]);
        }
        jobject result = nullptr;
        switch (args.size()) {
        case 0: result = env->CallObjectMethod(instance, info.methodID); break;
        case 1: result = env->CallObjectMethod(instance, info.methodID, texts[0]); break;
        case 2: result = env->CallObjectMethod(instance, info.methodID, texts[0], texts[1]); break;
        case 3: result = env->CallObjectMethod(instance, info.methodID, texts[0], texts[1], texts[2]); break;
        default: result = env->CallObjectMethod(instance, info.methodID, texts[0], texts[1], texts[2], texts[3]);
        }
        if (!clearPending(env)) {
            answer.found = true;
            answer.text = eng::JavaString::toUtf8(env, static_cast<jstring>(result));
        }
        for (jstring text : texts) {
            if (text != nullptr) {
                env->DeleteLocalRef(text);
            }
        }
        if (result != nullptr) {
            env->DeleteLocalRef(result);
        }
        env->DeleteLocalRef(info.classID);
    }
    env->DeleteLocalRef(instance);
    return answer;
}

bool callPackData(const std::string& json, std::vector<unsigned char>& bytes)
{
    JNIEnv* env = eng::JniSupport::getEnv();
    if (env == nullptr) {
        return false;
    }
    jobject instance = getInstance(env, kLibraryPath);
    if (instance == nullptr) {
        return false;
    }
    bool found = false;
    eng::JniMethodInfo info;
    if (eng::JniSupport::getMethodInfo(info, kLibraryPath, "transPackData", "(Ljava/lang/String;)[B")) {
        jstring text = eng::JavaString::newString(env, json);
        jobject result = env->CallObjectMethod(instance, info.methodID, text);
        if (!clearPending(env) && result != nullptr) {
            jbyteArray array = static_cast<jbyteArray>(result);
            const jsize length = env->GetArrayLength(array);
            bytes.assign(static_cast<size_t>(length), 0);
            if (length > 0) {
                env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
            }
            found = !clearPending(env);
        }
        if (result != nullptr) {
            env->DeleteLocalRef(result);
        }
        env->DeleteLocalRef(text);
        env->DeleteLocalRef(info.classID);
    }
    env->DeleteLocalRef(instance);
    return found;
}

std::string startJavaSide()
{
    const std::string error = loadJavaSideSettings();
    if (!error.empty()) {
        return error;
    }
    JNIEnv* env = eng::JniSupport::getEnv();
    if (env == nullptr) {
        return "the JVM did not start";
    }
    return bindActivityNatives(env);
}

} // namespace javatest
