#pragma once

#include "JniMethodInfo.h"

#include <jni.h>

namespace eng {

// The engine's JNI support: finds Java methods by class path ("a/b/C"),
// name and JNI signature on the calling thread. The JVM starts on first use.
class JniSupport {
public:
    // A static method. On success fills info (classID is a new local
    // reference that the caller deletes) and returns true. A missing class or
    // method logs the lookup, clears the Java exception and returns false;
    // info is then left as it was.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature);
    // The same for an instance method.
    static bool getMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                              const char* signature);
    // The calling thread's environment (attached on first use); null when the
    // JVM cannot start.
    static JNIEnv* getEnv();
};

} // namespace eng
