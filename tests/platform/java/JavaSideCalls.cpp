#include "JavaSideCalls.h"

#include "app/KamcordNatives.h"
#include "platform/java/JavaString.h"
#include "platform/java/JniSupport.h"
#include "platform/settings/Settings.h"

#include <picojson.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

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

std::string settingsPath()
{
    const char* source = std::getenv("VELKARIS_SOURCE_DIR");
    const std::string base = source != nullptr ? std::string(source) + "/" : std::string();
    return base + settings::Settings::defaultPath();
}

std::string loadTestSettings()
{
    std::ifstream in(settingsPath(), std::ios::binary);
    if (!in) {
        return "cannot read " + settingsPath() + " (run from the source tree or set VELKARIS_SOURCE_DIR)";
    }
    std::stringstream text;
    text << in.rdbuf();
    picojson::value root;
    if (!picojson::parse(root, text.str()).empty() || !root.is<picojson::object>()
        || !root.get("device").is<picojson::object>()) {
        return "the settings file has no device profile";
    }
    picojson::object& device = root.get<picojson::object>()["device"].get<picojson::object>();
    device["carrier"] = picojson::value(kJapaneseCarrier);
    device["device_model"] = picojson::value(kSupplementaryModel);
    std::string error;
    if (!settings::Settings::getInstance()->loadFromText(root.serialize(), &error)) {
        return error;
    }
    return std::string();
}

std::string bindActivityNatives(JNIEnv* env)
{
    jclass activity = env->FindClass(kActivityPath);
    if (clearPending(env) || activity == nullptr) {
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
    const bool failed = clearPending(env) || result != JNI_OK;
    env->DeleteLocalRef(activity);
    return failed ? "the activity's natives do not match its declarations" : "";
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

std::vector<std::string> readTexts(JNIEnv* env, jobjectArray array)
{
    std::vector<std::string> texts;
    if (array == nullptr) {
        return texts;
    }
    const jsize length = env->GetArrayLength(array);
    for (jsize i = 0; i < length; ++i) {
        jobject element = env->GetObjectArrayElement(array, i);
        if (clearPending(env)) {
            break;
        }
        texts.push_back(eng::JavaString::toUtf8(env, static_cast<jstring>(element)));
        if (element != nullptr) {
            env->DeleteLocalRef(element);
        }
    }
    return texts;
}

std::vector<std::vector<std::string>> takeCalls()
{
    std::vector<std::vector<std::string>> calls;
    JNIEnv* env = eng::JniSupport::getEnv();
    eng::JniMethodInfo take;
    if (env == nullptr
        || !eng::JniSupport::getStaticMethodInfo(take, kCallRecordPath, "take", "()[Ljava/lang/String;")) {
        return calls;
    }
    jobject result = env->CallStaticObjectMethod(take.classID, take.methodID);
    if (!clearPending(env)) {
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

std::string startJavaSide()
{
    const std::string error = loadTestSettings();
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
