#pragma once

#include "support/JavaCallRecord.h"
#include "support/JavaSideSettings.h"

#include "platform/java/JniMethodInfo.h"

#include <jni.h>

#include <string>
#include <vector>

namespace javatest {

const char* const kLibraryPath = "jp/corvane/libs/AppLibrary";
const char* const kActivityPath = "org/kanvoapp/cpp/AppActivity";

// "(" + n times "Ljava/lang/String;" + ")Ljava/lang/String;".
std::string textSignature(size_t argumentCount);

// What a bridge does: the class's static getInstance, then the instance
// method with n text arguments, every local reference released. found is
// false when the class, its accessor or the method is missing.
struct TextAnswer {
    bool found = false;
    std::string text;
};
TextAnswer callText(const std::string& classPath, const std::string& method, const std::vector<std::string>& args);

// transPackData of AppLibrary; false when it cannot be reached.
bool callPackData(const std::string& json, std::vector<unsigned char>& bytes);

// The instance (a new local reference) of a class through getInstance, or null.
jobject getInstance(JNIEnv* env, const std::string& classPath);

// Loads the settings and the test profile, starts the JVM, binds the
// activity's natives. Returns an error text, empty on success.
std::string startJavaSide();

} // namespace javatest
