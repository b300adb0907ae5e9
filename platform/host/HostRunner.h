#pragma once

#include "platform/host/GesturePlayer.h"
#include "platform/host/HostOptions.h"
#include "platform/host/RoadPlayer.h"
#include "platform/host/StdoutCapture.h"
#include "platform/host/TapScript.h"
#include "platform/host/TracePrinter.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace eng {
class Node;
class TransitionFade;
} // namespace eng

// Plays the Android platform layer: sets up files, settings and the view,
// calls the app-init hook, reports launch finished, runs the frame loop on
// the virtual clock with the tap script and the road's player, and prints
// the run trace as it goes (TracePrinter). A test runs a road in process as
// the host does:
//   HostOptions options; options.roadName = "battle"; ... HostRunner().run(options)
// (one run per process: the application launches once).
class HostRunner {
public:
    // Exit codes.
    static constexpr int kExitOk = 0;
    static constexpr int kExitUntilNotMet = 1;
    static constexpr int kExitBadSetup = 2;
    // Stopped by a signal: 128 + its number, as shells report it (130 for
    // Ctrl-C).
    static constexpr int kExitSignalBase = 128;

    ~HostRunner();

    // Runs the whole session; returns the process exit code.
    int run(const HostOptions& options);

    // Where page messages of the tap script go (the web view, once there is
    // one). Unset: each message is logged and dropped.
    void setPageMessageHandler(std::function<void(const std::string&)> handler);

private:
    enum class End { Met, TimeUp, ApplicationEnded, Stopped, Stuck };

    bool setUp(const HostOptions& options);
    void startApplication();
    // --open: the developer build's scene of that name replaces the first
    // scene. False (with a message) without a developer build or such a scene.
    bool openDeveloperScene(const std::string& name);
    // Runs frames until the stop conditions given (--until, --until-page)
    // are all met, the application ends, the time runs out or a stop signal
    // comes.
    End loop(const HostOptions& options);
    void waitForTransfers();
    // SIGINT and SIGTERM only set a flag that the frame loop reads.
    static void installStopHandlers();
    void runStep(const TapScript::Step& step);
    // Taps the centre of the front-most visible node of that name in the
    // running scene; false when there is none.
    bool tapNode(const std::string& name);
    // Where a tap script's drag end lies: a node's name, "mass:N" (square N
    // of the battle grid), "tag:N" or "X,Y"; false when nothing is shown there.
    static bool findPoint(const std::string& where, eng::Vec2* point);
    // Adds a trace entry when a fade starts: from, to, colour, duration.
    void noteFade();
    // Tells the tap script about the screens entered and dialogs shown since
    // the last call.
    void noteEvents(double start);
    bool untilMet(const HostOptions& options) const;
    // The web view's page when it is shown in the running scene and has
    // finished loading, "" otherwise.
    static std::string shownPage();
    void writeNewLogLines();
    // The game's printed lines into the trace, then what is new of it.
    void printNewTrace();
    // A run that ends before its trace: what was printed goes out as it was.
    void giveBackStdout();

    // The folder holding Resources/ and config/, found from the executable
    // or the current directory ("" when neither leads there).
    static std::string findSourceRoot();
    static std::string defaultWritablePath();

    TapScript m_script;
    // The tap script's drags, with a finger of their own.
    static constexpr int kScriptTouchId = 9001;
    GesturePlayer m_gestures{kScriptTouchId};
    std::unique_ptr<RoadPlayer> m_road;
    std::function<void(const std::string&)> m_pageMessageHandler;
    std::string m_sourceRoot;
    std::size_t m_tracedEvents = 0;
    // The fade seen last; only compared, never used.
    const eng::TransitionFade* m_lastFade = nullptr;
    StdoutCapture m_capture;
    std::unique_ptr<TracePrinter> m_printer;
    std::FILE* m_log = nullptr;
    std::size_t m_loggedLines = 0;
};
