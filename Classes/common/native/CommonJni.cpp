#include "common/native/CommonJni.h"

#include "platform/engine/base/Logging.h"
#include "platform/java/JavaString.h"
#include "platform/java/JniMethodInfo.h"
#include "platform/java/JniSupport.h"

#include <new>

namespace corvane {

namespace {

const char* const kStringType = "Ljava/lang/String;";
const char* const kMsgPackClassName = "AppLibrary";
const char* const kMsgPackMethodName = "transPackData";

// A Java exception must not stay pending into the next JNI call; callers
// only want to know that the call gave no answer.
bool clearPendingException(JNIEnv* env)
{
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return true;
    }
    return false;
}

void deleteLocal(JNIEnv* env, jobject object)
{
    if (object != nullptr) {
        env->DeleteLocalRef(object);
    }
}

std::string accessorSignature(const std::string& classPath) { return "()L" + classPath + ";"; }

// The instance through the accessor record, or null (nothing pending).
jobject callAccessor(const eng::JniMethodInfo& accessorRecord)
{
    JNIEnv* env = accessorRecord.env;
    jobject instance = env->CallStaticObjectMethod(accessorRecord.classID, accessorRecord.methodID);
    if (clearPendingException(env)) {
        deleteLocal(env, instance);
        return nullptr;
    }
    return instance;
}

} // namespace

std::string CommonJni::getJniPackageRoot() const { return "jp/corvane/libs/"; }

std::string CommonJni::getJniGetInstanceMethodName() const { return "getInstance"; }

std::string CommonJni::getTextMethodSignature(size_t argumentCount)
{
    std::string signature = "(";
    for (size_t i = 0; i < argumentCount; ++i) {
        signature += kStringType;
    }
    return signature + ")" + kStringType;
}

std::string CommonJni::run(const std::string& className, const std::string& methodName,
                           const std::vector<std::string>& args) const
{
    std::string answer;
    if (args.size() > kMaxArguments) {
        return answer;
    }
    const std::string classPath = getJniPackageRoot() + className;
    const std::string signature = accessorSignature(classPath);
    eng::JniMethodInfo accessor;
    if (!eng::JniSupport::getStaticMethodInfo(accessor, classPath.c_str(), getJniGetInstanceMethodName().c_str(),
                                              signature.c_str())) {
        return answer;
    }
    answer = executeMethod(accessor, classPath, methodName, args);
    accessor.env->DeleteLocalRef(accessor.classID);
    return answer;
}

std::string CommonJni::executeMethod(const eng::JniMethodInfo& accessorRecord, const std::string& classPath,
                                     const std::string& methodName, const std::vector<std::string>& args) const
{
    std::string answer;
    JNIEnv* env = accessorRecord.env;
    if (env == nullptr || args.size() > kMaxArguments) {
        return answer;
    }
    jobject instance = callAccessor(accessorRecord);
    if (instance == nullptr) {
        return answer;
    }
    const std::string signature = getTextMethodSignature(args.size());
    eng::JniMethodInfo method;
    if (eng::JniSupport::getMethodInfo(method, classPath.c_str(), methodName.c_str(), signature.c_str())) {
        jstring texts[kMaxArguments] = {nullptr, nullptr, nullptr, nullptr};
        bool made = true;
        for (size_t i = 0; i < args.size(); ++i) {
            texts[i] = eng::JavaString::newString(env, args[i]);
            made = made && texts[i] != nullptr;
        }
        // A text the JVM could not allocate would reach Java as null: no call.
        if (made) {
            jobject result = nullptr;
            switch (args.size()) {
            case 0:
                result = env->CallObjectMethod(instance, method.methodID);
                break;
            case 1:
                result = env->CallObjectMethod(instance, method.methodID, texts[0]);
                break;
            case 2:
                result = env->CallObjectMethod(instance, method.methodID, texts[0], texts[1]);
                break;
            case 3:
                result = env->CallObjectMethod(instance, method.methodID, texts[0], texts[1], texts[2]);
                break;
            default:
                result = env->CallObjectMethod(instance, method.methodID, texts[0], texts[1], texts[2], texts[3]);
                break;
            }
            if (!clearPendingException(env)) {
                answer = eng::JavaString::toUtf8(env, static_cast<jstring>(result));
            }
            deleteLocal(env, result);
        }
        for (jstring text : texts) {
            deleteLocal(env, text);
        }
        env->DeleteLocalRef(method.classID);
    }
    env->DeleteLocalRef(instance);
    return answer;
}

unsigned char* CommonJni::transMsgPack(const std::string& json, unsigned char*& bytes, uint32_t& length) const
{
    const std::string classPath = getJniPackageRoot() + kMsgPackClassName;
    const std::string signature = accessorSignature(classPath);
    eng::JniMethodInfo accessor;
    if (!eng::JniSupport::getStaticMethodInfo(accessor, classPath.c_str(), getJniGetInstanceMethodName().c_str(),
                                              signature.c_str())) {
        return nullptr;
    }
    unsigned char* buffer = executeTransMsgPack(accessor, classPath, kMsgPackMethodName, json, bytes, length);
    accessor.env->DeleteLocalRef(accessor.classID);
    return buffer;
}

unsigned char* CommonJni::executeTransMsgPack(const eng::JniMethodInfo& accessorRecord, const std::string& classPath,
                                              const std::string& methodName, const std::string& json,
                                              unsigned char*& bytes, uint32_t& length) const
{
    JNIEnv* env = accessorRecord.env;
    if (env == nullptr) {
        return nullptr;
    }
    eng::log("aaaa");
    jobject instance = callAccessor(accessorRecord);
    if (instance == nullptr) {
        return nullptr;
    }
    eng::log("bbbb");
    const std::string signature = std::string("(") + kStringType + ")" + "[B";
    eng::log("cccc");
    eng::JniMethodInfo method;
    if (!eng::JniSupport::getMethodInfo(method, classPath.c_str(), methodName.c_str(), signature.c_str())) {
        env->DeleteLocalRef(instance);
        return nullptr;
    }
    eng::log("dddd");
    unsigned char* buffer = nullptr;
    jstring text = eng::JavaString::newString(env, json);
    if (text != nullptr) {
        jobject result = env->CallObjectMethod(instance, method.methodID, text);
        const bool threw = clearPendingException(env);
        eng::log("eeee");
        env->DeleteLocalRef(text);
        eng::log("fffff");
        // Without an array there is no answer: the out-parameters stay as they were.
        if (!threw && result != nullptr) {
            jbyteArray array = static_cast<jbyteArray>(result);
            const jsize count = env->GetArrayLength(array);
            eng::log("jRetLen=%d", static_cast<int>(count));
            buffer = new (std::nothrow) unsigned char[static_cast<size_t>(count)];
            if (buffer != nullptr && count > 0) {
                env->GetByteArrayRegion(array, 0, count, reinterpret_cast<jbyte*>(buffer));
                if (clearPendingException(env)) {
                    delete[] buffer;
                    buffer = nullptr;
                }
            }
            if (buffer != nullptr) {
                eng::log("gggg");
                bytes = buffer;
                length = static_cast<uint32_t>(count);
                eng::log("hhhh");
                eng::log("iiii");
            }
        }
        deleteLocal(env, result);
    }
    env->DeleteLocalRef(method.classID);
    env->DeleteLocalRef(instance);
    return buffer;
}

} // namespace corvane
