#pragma once

#include "platform/java/JniMethodInfo.h"

#include <jni.h>

#include <string>
#include <vector>

namespace javatest {

const char* const kLibraryPath = "jp/corvane/libs/AppLibrary";
const char* const kActivityPath = "org/kanvoapp/cpp/AppActivity";
const char* const kCallRecordPath = "jp/corvane/libs/CallRecord";

// The device profile the tests start the JVM with: the settings file's,
// with texts that must cross unchanged in place of carrier and model.
const char* const kJapaneseCarrier = "ドコモ（テスト回線）";
const char* const kSupplementaryModel = "𠮷野家 Pixel 7 🎴";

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

// The entries of CallRecord since the last take, each split into the method
// name and its arguments.
std::vector<std::vector<std::string>> takeCalls();

// The texts of a Java String[] (a local reference the caller still owns).
std::vector<std::string> readTexts(JNIEnv* env, jobjectArray array);

// Loads the settings and the test profile, starts the JVM, binds the
// activity's natives. Returns an error text, empty on success.
std::string startJavaSide();

} // namespace javatest
