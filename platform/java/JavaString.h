#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace eng {

// Texts across the Java boundary. The native side is UTF-8; JNI's own "UTF"
// functions speak modified UTF-8 (NUL as two bytes, characters outside the
// Basic Multilingual Plane as two three-byte surrogates), so every text goes
// through UTF-16 instead, supplementary characters included.
class JavaString {
public:
    // A new local reference holding text; the caller deletes it. Invalid
    // UTF-8 becomes U+FFFD. Null (with no exception left pending) when the
    // JVM cannot allocate the string.
    static jstring newString(JNIEnv* env, const std::string& text);
    // The UTF-8 form of a Java string; null gives the empty text. A lone
    // surrogate becomes U+FFFD.
    static std::string toUtf8(JNIEnv* env, jstring text);

    static std::vector<jchar> utf8ToUtf16(const std::string& text);
    static std::string utf16ToUtf8(const jchar* units, size_t count);
};

} // namespace eng
