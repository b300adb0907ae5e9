#include "JavaVirtualMachine.h"

#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/base/Logging.h"
#include "platform/settings/Settings.h"

#include <cstdlib>
#include <sstream>

#ifndef JAVA_SIDE_JAR
#define JAVA_SIDE_JAR ""
#endif

namespace eng {

namespace {

const char* const kDevicePropertyPrefix = "velkaris.device.";
const char* const kAppLibraryClass = "jp/corvane/libs/AppLibrary";

// The device's wall clock is the engine's virtual one, so timestamps that
// the Java side answers repeat from run to run.
jlong JNICALL clockEpochSeconds(JNIEnv*, jclass) { return Clock::getInstance()->epochSeconds(); }

void bindClock(JNIEnv* env)
{
    jclass library = env->FindClass(kAppLibraryClass);
    if (env->ExceptionCheck() || library == nullptr) {
        env->ExceptionClear();
        return;
    }
    JNINativeMethod method = {const_cast<char*>("clockEpochSeconds"), const_cast<char*>("()J"),
                              reinterpret_cast<void*>(&clockEpochSeconds)};
    env->RegisterNatives(library, &method, 1);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        log("JavaVirtualMachine: AppLibrary has no clock to bind");
    }
    env->DeleteLocalRef(library);
}

} // namespace

JavaVirtualMachine* JavaVirtualMachine::getInstance()
{
    static JavaVirtualMachine instance;
    return &instance;
}

std::string JavaVirtualMachine::percentEncode(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z')
                           || (byte >= 'A' && byte <= 'Z') || byte == '.' || byte == '_' || byte == '-';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::vector<std::string> JavaVirtualMachine::buildOptions(const std::string& classPath,
                                                          const std::map<std::string, std::string>& device,
                                                          const char* userOptions)
{
    std::vector<std::string> options;
    if (!classPath.empty()) {
        options.push_back("-Djava.class.path=" + classPath);
    }
    options.push_back("-Djava.awt.headless=true");
    // The process that embeds the JVM owns SIGINT and SIGTERM (the host ends
    // its run and prints what happened); the JVM would exit at once.
    options.push_back("-Xrs");
    for (const auto& entry : device) {
        options.push_back("-D" + std::string(kDevicePropertyPrefix) + percentEncode(entry.first) + "="
                          + percentEncode(entry.second));
    }
    if (userOptions != nullptr) {
        std::istringstream words(userOptions);
        std::string word;
        while (words >> word) {
            options.push_back(word);
        }
    }
    return options;
}

void JavaVirtualMachine::start()
{
    m_tried = true;
    const std::vector<std::string> texts = buildOptions(
        JAVA_SIDE_JAR, settings::Settings::getInstance()->getDevice(), std::getenv("VELKARIS_JVM_OPTIONS"));
    std::vector<JavaVMOption> options(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        options[i].optionString = const_cast<char*>(texts[i].c_str());
        options[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint result = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (result != JNI_OK || vm == nullptr) {
        log("JavaVirtualMachine: cannot start the JVM (%d)", static_cast<int>(result));
        return;
    }
    m_vm = vm;
    bindClock(env);
}

JavaVM* JavaVirtualMachine::getVm()
{
    if (!m_tried) {
        start();
    }
    return m_vm;
}

JNIEnv* JavaVirtualMachine::getEnv()
{
    JavaVM* vm = getVm();
    if (vm == nullptr) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
    if (state == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
            return nullptr;
        }
    } else if (state != JNI_OK) {
        return nullptr;
    }
    return env;
}

} // namespace eng
