#pragma once

#include "platform/host/HostOptions.h"
#include "platform/host/TapScript.h"

#include <functional>
#include <string>

// Plays the Android platform layer: sets up files, settings and the view,
// calls the app-init hook, reports launch finished, runs the frame loop on
// the virtual clock with the tap script, and prints the run trace.
class HostRunner {
public:
    // Exit codes.
    static const int kExitOk = 0;
    static const int kExitUntilNotMet = 1;
    static const int kExitBadSetup = 2;

    // Runs the whole session; returns the process exit code.
    int run(const HostOptions& options);

    // Where page messages of the tap script go (the web view, once there is
    // one). Unset: each message is logged and dropped.
    void setPageMessageHandler(std::function<void(const std::string&)> handler);

private:
    bool setUp(const HostOptions& options);
    void startApplication();
    // True when --until was met.
    bool loop(const HostOptions& options);
    void waitForTransfers();
    void runStep(const TapScript::Step& step);
    bool untilMet(const std::string& name) const;
    void printTrace() const;

    // The folder holding Resources/ and config/, found from the executable
    // or the current directory ("" when neither leads there).
    static std::string findSourceRoot();
    static std::string defaultWritablePath();

    TapScript m_script;
    std::function<void(const std::string&)> m_pageMessageHandler;
    std::string m_sourceRoot;
};
