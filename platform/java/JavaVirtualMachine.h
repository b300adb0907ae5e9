#pragma once

#include <jni.h>

#include <map>
#include <string>
#include <vector>

namespace eng {

// The embedded Java virtual machine that plays the app's Java side. It is
// started once per process on first use and never destroyed (a JVM cannot be
// created twice in one process).
//
// Start options: the class path of our Java side (JAVA_SIDE_JAR),
// -Djava.awt.headless=true, the device profile of settings::Settings as
// "velkaris.device.<key>" system properties (percent-encoded UTF-8, so no
// locale decides how they reach Java), then every whitespace-separated word
// of the environment variable VELKARIS_JVM_OPTIONS (for instance
// "-Xcheck:jni"). The settings must be loaded before the first use.
class JavaVirtualMachine {
public:
    static JavaVirtualMachine* getInstance();

    // The VM, started on the first call; null when it could not start (logged
    // once, later calls do not try again).
    JavaVM* getVm();
    // The calling thread's environment, attaching the thread on first use;
    // null without a VM.
    JNIEnv* getEnv();

    // The option strings a start passes, in order.
    static std::vector<std::string> buildOptions(const std::string& classPath,
                                                 const std::map<std::string, std::string>& device,
                                                 const char* userOptions);
    // Every byte outside [A-Za-z0-9._-] as %XX.
    static std::string percentEncode(const std::string& text);

private:
    JavaVirtualMachine() = default;
    void start();

    JavaVM* m_vm = nullptr;
    bool m_tried = false;
};

} // namespace eng
