/*
 * Starts the running test program again as a child and turns what happened into one error text,
 * empty on success. runCheckedChild prepares the environment, runSelf spawns the child and gathers
 * its output, and the two find functions pick the telling lines out of it. The child is recognised
 * by a marker variable, so a program has to ask isCheckedChild before it calls runCheckedChild, or
 * each child would start another.
 */
#include "support/CheckedRun.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace javatest {

const char* const kCheckedChildVariable = "VELKARIS_JNI_CHECKED_CHILD";

namespace {

bool isNamed(const char* entry, const std::string& name)
{
    // The '=' must follow directly, so PATH matches "PATH=/bin" but not "PATHS=/bin". Equal
    // leading characters also mean the entry is long enough to be indexed there.
    return std::strncmp(entry, name.c_str(), name.size()) == 0 && entry[name.size()] == '=';
}

} // namespace

CapturedRun runSelf(const std::vector<std::string>& args, const std::vector<std::string>& unset,
                    const std::vector<std::string>& add, bool echo)
{
    CapturedRun run;
    std::vector<std::string> envTexts;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        bool keep = true;
        for (const std::string& name : unset) {
            keep = keep && !isNamed(*entry, name);
        }
        // An inherited value gives way to the added one, so the child does not see the same name
        // twice.
        for (const std::string& text : add) {
            keep = keep && !isNamed(*entry, text.substr(0, text.find('=')));
        }
        if (keep) {
            envTexts.push_back(*entry);
        }
    }
    envTexts.insert(envTexts.end(), add.begin(), add.end());
    // These pointers lead into the strings of envTexts, so they are taken only after its last
    // insertion; a later one could move the strings. The list ends with a null pointer, as
    // posix_spawn expects.
    std::vector<char*> envp;
    for (std::string& text : envTexts) {
        envp.push_back(&text[0]);
    }
    envp.push_back(nullptr);
    std::vector<std::string> argTexts = args;
    // The first argument is by convention the program itself, so the caller's args begin at index
    // 1.
    argTexts.insert(argTexts.begin(), "/proc/self/exe");
    std::vector<char*> argv;
    for (std::string& text : argTexts) {
        argv.push_back(&text[0]);
    }
    argv.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The read below reports the end only when no write end is left open. With this one kept, the
    // loop would wait forever after the child had exited.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return run;
    }
    run.started = true;
    // The output is drained before waitpid: a child that fills the pipe blocks until someone
    // reads, and waiting for it first would hang both.
    char buffer[4096];
    while (true) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0) {
            run.output.append(buffer, static_cast<size_t>(n));
            if (echo) {
                std::fwrite(buffer, 1, static_cast<size_t>(n), stdout);
                std::fflush(stdout);
            }
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal skips this and keeps the -1 that runCheckedChild words as a signal
    // or abort.
    if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    return run;
}

std::string findJniComplaint(const std::string& output)
{
    static const char* const kComplaints[] = {
        "WARNING in native method",
        "FATAL ERROR in native method",
        "WARNING: JNI local refs",
    };
    for (const char* complaint : kComplaints) {
        const size_t at = output.find(complaint);
        if (at != std::string::npos) {
            // Cuts the complaint at the end of its line, or at the end of the output when the last
            // line is unfinished.
            const size_t end = output.find('\n', at);
            return output.substr(at, end == std::string::npos ? std::string::npos : end - at);
        }
    }
    return std::string();
}

std::string findChildFailures(const std::string& output)
{
    static const char* const kSanitizerReports[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                                    "runtime error:", "SUMMARY: "};
    const size_t kMaxLines = 40;
    const size_t kExplainingLines = 5;
    std::vector<std::string> found;
    // Counts how many more lines may be taken as the explanation of the last failure. After
    // "a.cpp:3: Failure" up to five lines are kept; a blank line or one starting with '[' stops it
    // early.
    size_t explaining = 0;
    size_t start = 0;
    while (start < output.size() && found.size() < kMaxLines) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) {
            end = output.size();
        }
        const std::string line = output.substr(start, end - start);
        start = end + 1;
        if (line.find(": Failure") != std::string::npos) {
            found.push_back(line);
            explaining = kExplainingLines;
            continue;
        }
        if (explaining > 0 && !line.empty() && line[0] != '[') {
            found.push_back(line);
            --explaining;
            continue;
        }
        explaining = 0;
        // GoogleTest names a failed test twice, with its time when it ends and again in the
        // closing summary. Asking for " ms)" keeps "[  FAILED  ] A.B (3 ms)" and drops the repeat.
        const bool failedTest = line.rfind("[  FAILED  ] ", 0) == 0 && line.size() > 4
                                && line.compare(line.size() - 4, 4, " ms)") == 0;
        bool report = false;
        for (const char* text : kSanitizerReports) {
            report = report || line.find(text) != std::string::npos;
        }
        if (failedTest || report) {
            found.push_back(line);
        }
    }
    std::string text;
    for (const std::string& line : found) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

std::string checkedJvmOptions(const char* current)
{
    // Null, as getenv gives for an unset variable, counts as empty. "-Xmx1g" becomes "-Xmx1g
    // -Xcheck:jni".
    std::string options = current == nullptr ? "" : current;
    if (options.find("-Xcheck:jni") == std::string::npos) {
        options += options.empty() ? "-Xcheck:jni" : " -Xcheck:jni";
    }
    return options;
}

// The variable only has to exist; its value is not looked at.
bool isCheckedChild() { return std::getenv(kCheckedChildVariable) != nullptr; }

std::string runCheckedChild(const std::vector<std::string>& args)
{
    static const char* const kJvmSanitizerOptions =
        "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1:detect_stack_use_after_return=0";
    // Our options go last because the sanitizer lets a later setting override an earlier one.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asanOptions = asan != nullptr && *asan != '\0'
                                        ? std::string(asan) + ":" + kJvmSanitizerOptions
                                        : std::string(kJvmSanitizerOptions);
    const CapturedRun run = runSelf(args, {},
                                    {std::string(kCheckedChildVariable) + "=1",
                                     "VELKARIS_JVM_OPTIONS=" + checkedJvmOptions(std::getenv("VELKARIS_JVM_OPTIONS")),
                                     "ASAN_OPTIONS=" + asanOptions},
                                    true);
    if (!run.started) {
        return "cannot start the checked test run";
    }
    // Looked for before the exit code, since the JVM can report misuse and still let the child end
    // with 0.
    const std::string complaint = findJniComplaint(run.output);
    if (!complaint.empty()) {
        return "-Xcheck:jni reported JNI misuse: " + complaint;
    }
    if (run.exitCode != 0) {
        const std::string failures = findChildFailures(run.output);
        return std::string("the checked test run ended with ")
               + (run.exitCode < 0 ? "a signal or abort, code " : "exit code ") + std::to_string(run.exitCode)
               + (failures.empty() ? std::string() : "; it reported:\n" + failures);
    }
    return std::string();
}

} // namespace javatest
