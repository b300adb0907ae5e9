#pragma once

#include <string>
#include <vector>

namespace javatest {

// The JVM prints JNI misuse found by -Xcheck:jni and goes on (or aborts), so
// the test program runs itself as a child with its output captured and fails
// when the child failed or the JVM complained.

// Set in the child that runs the tests.
extern const char* const kCheckedChildVariable;

struct CapturedRun {
    bool started = false;
    int exitCode = -1; // -1 unless the child exited normally
    std::string output; // stdout and stderr together
};

// Runs /proc/self/exe with args and the current environment, minus the
// variables named in unset, plus the NAME=VALUE texts in add. With echo the
// output is also copied to our stdout as it arrives.
CapturedRun runSelf(const std::vector<std::string>& args, const std::vector<std::string>& unset,
                    const std::vector<std::string>& add, bool echo);

// The first complaint of the JVM's JNI checks in output, or the empty text.
std::string findJniComplaint(const std::string& output);

// What a failed child said about its failures: GoogleTest's failure
// reports (each with the lines that explain it), its failed-test lines and
// the sanitizers' reports, one per line; the empty text when there are none.
// The parent repeats them, as the JVM's own warnings may follow them.
std::string findChildFailures(const std::string& output);

// VELKARIS_JVM_OPTIONS with -Xcheck:jni added when missing.
std::string checkedJvmOptions(const char* current);

// True in the child that runs the tests with the JNI checks on.
bool isCheckedChild();

// Runs this program again with args (e.g. a --gtest_filter) as the checked
// child: -Xcheck:jni added to VELKARIS_JVM_OPTIONS, and the sanitizer options
// the JVM needs (it handles SIGSEGV, SIGBUS and SIGFPE itself) appended to
// ASAN_OPTIONS. The output is echoed. The empty text when the child passed
// and the JVM did not complain, else what went wrong.
std::string runCheckedChild(const std::vector<std::string>& args);

} // namespace javatest
