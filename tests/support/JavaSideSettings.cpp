/*
 * Sets the device profile by two routes: loadJavaSideSettings changes the parsed settings document
 * in memory and loads the result, setDeviceProperty calls System.setProperty through JNI in the
 * running JVM.
 */
#include "support/JavaSideSettings.h"
#include "support/SourceTree.h"

#include "platform/java/JavaString.h"
#include "platform/java/JniSupport.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include <picojson.h>

#include <fstream>
#include <sstream>

namespace javatest {

std::string loadJavaSideSettings()
{
    const std::string path = testsupport::sourcePath(settings::Settings::defaultPath());
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return "cannot read " + path;
    }
    std::stringstream text;
    text << in.rdbuf();
    picojson::value root;
    // The order of the tests matters: picojson looks a key up only in an object, so the root's
    // type is checked first. A missing "device" comes back as a null value and fails the last
    // test.
    if (!picojson::parse(root, text.str()).empty() || !root.is<picojson::object>()
        || !root.get("device").is<picojson::object>()) {
        return "the settings file has no device profile";
    }
    // A reference into root, so that both replacements are part of what root.serialize() gives;
    // the file on disk stays as it is.
    picojson::object& device = root.get<picojson::object>()["device"].get<picojson::object>();
    device["carrier"] = picojson::value(kJapaneseCarrier);
    device["device_model"] = picojson::value(kSupplementaryModel);
    std::string error;
    if (!settings::Settings::getInstance()->loadFromText(root.serialize(), &error)) {
        return error;
    }
    return std::string();
}

void setDeviceProperty(const std::string& key, const std::string& value)
{
    JNIEnv* env = eng::JniSupport::getEnv();
    eng::JniMethodInfo info;
    ASSERT_TRUE(eng::JniSupport::getStaticMethodInfo(info, "java/lang/System", "setProperty",
                                                     "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"));
    jstring name = eng::JavaString::newString(env, "velkaris.device." + key);
    jstring text = eng::JavaString::newString(env, value);
    jobject previous = env->CallStaticObjectMethod(info.classID, info.methodID, name, text);
    EXPECT_FALSE(env->ExceptionCheck());
    // EXPECT_FALSE lets the function go on, and a pending exception has to be cleared before
    // further JNI calls.
    env->ExceptionClear();
    // System.setProperty returns null for a key that had no value before.
    if (previous != nullptr) {
        env->DeleteLocalRef(previous);
    }
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(info.classID);
}

} // namespace javatest
