/*
 * Runs the game in a frame loop on the virtual clock and reports the run as a trace, a log and an
 * exit code. run() keeps the order: stop handlers, log and stdout capture, then setUp(), the
 * application, the printer and the loop. Before a frame the loop feeds in script steps, gestures
 * and the road's player; after it, it gathers fades, log lines and trace entries and tests for an
 * end. The trace ties these together: input, fades and captured stdout are recorded in it, and the
 * script's anchors and the closing explanation are read from it.
 */
#include "HostRunner.h"

#include "HostNatives.h"
#include "SceneReader.h"
#include "TracePrinter.h"

#include "platform/engine/director/Application.h"
#include "platform/engine/director/ApplicationDelegate.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/scheduling/MainThreadQueue.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/director/TransitionFade.h"
#include "platform/engine/base/Vec2.h"
#include "platform/http/HttpClient.h"
#include "platform/java/JniSupport.h"
#include "platform/settings/Settings.h"
#include "platform/ui/EditBox.h"
#include "platform/webview/WebView.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>
#include <limits.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The platform entry of jni/; absent until the application exists.
extern "C" void velkaris_app_init(JNIEnv* env, jobject thiz) __attribute__((weak));
// The developer build's scene opener of jni/; absent from a release build.
extern "C" int velkaris_open_developer_scene(const char* name) __attribute__((weak));

namespace {

// The fixed step handed to every frame, whatever the real time it takes, so that --speed changes
// the pace of a run and not its frames.
const double kFrameSeconds = 1.0 / 60.0;

bool isDirectory(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isFile(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Ends at "/" for every input: "/a/b" gives "/a", "/a" gives "/", and so does a text without a
// slash. The upward walk of findSourceRoot() relies on this to stop.
std::string parentOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

std::string executableDirectory()
{
    char buffer[PATH_MAX];
    // readlink writes no terminator, so the string is built from the returned length. An empty
    // result tells the callers that the path could not be read.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) {
        return std::string();
    }
    return parentOf(std::string(buffer, static_cast<std::size_t>(length)));
}

std::string currentDirectory()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

// Both folders are asked for, so that a stray Resources folder on the way up is not taken for the
// tree.
bool isSourceRoot(const std::string& dir)
{
    return isDirectory(dir + "/Resources") && isDirectory(dir + "/platform/host");
}

// Set by the stop handlers, read by the frame loop; nothing else happens
// inside a handler.
volatile std::sig_atomic_t g_stopSignal = 0;

// Storing into a volatile sig_atomic_t is one of the few things a signal handler may do; the
// logging and the clean end are left to the loop.
void noteStopSignal(int signal) { g_stopSignal = signal; }

const char* signalName(int signal)
{
    return signal == SIGINT ? "Ctrl-C (SIGINT)" : signal == SIGTERM ? "SIGTERM" : "a signal";
}

std::string atTime(double time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", time);
    return text;
}

// For a person at the terminal: how the run ended, the last dialog shown and
// the transfers that failed.
std::vector<std::string> explainEnd(const std::string& howItEnded, const std::vector<eng::Trace::Entry>& trace)
{
    // The line about the end comes first; the dialog and transfer lines follow when the trace has
    // something for them.
    std::vector<std::string> lines = {howItEnded};
    const eng::Trace::Entry* dialog = nullptr;
    const eng::Trace::Entry* lastFailed = nullptr;
    std::string lastFailure;
    int failed = 0;
    for (const eng::Trace::Entry& entry : trace) {
        TracePrinter::Request request;
        if (entry.category == "dialog") {
            dialog = &entry;
        } else if (entry.category == "request" && TracePrinter::parseRequest(entry.text, &request)
                   && (request.status < 200 || request.status > 299)) {
            ++failed;
            lastFailed = &entry;
            lastFailure = request.method + " " + request.path + ": "
                          + (request.status == 0 ? (request.reason.empty() ? std::string("no answer") : request.reason)
                                                 : "answered " + std::to_string(request.status));
        }
    }
    // The pointers lead into the trace's own entries, so the trace must not grow while this
    // function runs.
    if (dialog != nullptr) {
        lines.push_back("the last dialog, shown at " + atTime(dialog->time) + ": " + TracePrinter::oneLine(dialog->text));
    }
    // A status of 0 stands for a transfer without an answer and shows its reason, others show the
    // number. Three failures ending in a 503 give "3 transfers failed; the last, at ...", closing
    // with "answered 503".
    if (failed == 1) {
        lines.push_back("a transfer failed at " + atTime(lastFailed->time) + ": " + lastFailure);
    } else if (failed > 1) {
        lines.push_back(std::to_string(failed) + " transfers failed; the last, at " + atTime(lastFailed->time) + ": "
                        + lastFailure);
    }
    return lines;
}

} // namespace

// The log file belongs to the runner and stays open for its whole life, so the early returns of
// run() need not close it.
HostRunner::~HostRunner()
{
    if (m_log != nullptr) {
        std::fclose(m_log);
    }
}

// The handler is called from runStep(), between frames. Without one, page steps are logged and
// dropped.
void HostRunner::setPageMessageHandler(std::function<void(const std::string&)> handler)
{
    m_pageMessageHandler = std::move(handler);
}

// Returns the process's exit code. Once the capture has started, an early return has to go through
// giveBackStdout(), or lines the game has already printed would be lost.
int HostRunner::run(const HostOptions& options)
{
    // Installed before anything slow, so that Ctrl-C during the setup is remembered and ends the
    // loop before its first frame.
    installStopHandlers();
    if (!options.logPath.empty()) {
        m_log = std::fopen(options.logPath.c_str(), "w");
        if (m_log == nullptr) {
            std::fprintf(stderr, "host: cannot write the log %s\n", options.logPath.c_str());
            return kExitBadSetup;
        }
    }
    // With a log file the echo is turned off, and writeNewLogLines() carries the lines to the file
    // instead.
    eng::Log::getInstance()->setEcho(m_log == nullptr);
    // What the game prints on stdout joins the trace as its own lines.
    m_capture.start();
    if (!setUp(options)) {
        writeNewLogLines();
        giveBackStdout();
        return kExitBadSetup;
    }
    if (!options.roadName.empty()) {
        // The result needs no test for options that went through HostOptions::parse(), which
        // refuses unknown names.
        RoadPlayer::Road road;
        RoadPlayer::parseRoad(options.roadName, &road);
        m_road.reset(new RoadPlayer(road));
        m_road->setDumpPath(options.dumpScreensPath);
    }
    startApplication();
    // The developer scene replaces the first scene, so the application must have started before it
    // is opened.
    if (!options.openName.empty() && !openDeveloperScene(options.openName)) {
        writeNewLogLines();
        giveBackStdout();
        return kExitBadSetup;
    }
    // Made only now because it takes the resource root that setUp() sets. Until this point a
    // failure prints the captured lines plainly through giveBackStdout().
    m_printer.reset(new TracePrinter(m_capture.getOut(), options.quietKinds, options.serverRecordsPath,
                                     eng::FileUtils::getInstance()->getResourceRoot()));
    m_printer->begin();
    printNewTrace();
    const double start = eng::Clock::getInstance()->now();
    const End end = loop(options);
    const double ended = eng::Clock::getInstance()->now() - start;
    // A drag or the player may still be at work when the loop ends for another reason, so both are
    // stopped before the last trace is printed.
    m_gestures.cancel();
    if (m_road) {
        m_road->stop();
    }
    // Picks up what the two calls above and the end of the loop have logged or recorded since the
    // last frame's printing.
    writeNewLogLines();
    printNewTrace();
    const web::WebView* view = web::WebView::getCurrent();
    const std::string page = view != nullptr ? view->getCurrentUrl() : std::string();
    m_printer->end(eng::Director::getInstance()->getSceneStackDescription(), view != nullptr ? &page : nullptr);
    m_capture.stop();
    // With nothing asked for, running out of time or the application's own end counts as success.
    // Given a condition or a road, only End::Met does, and a stop signal is never a success.
    const bool hasCondition = !options.untilName.empty() || !options.untilPages.empty() || m_road;
    if (end == End::Met || (!hasCondition && end != End::Stopped)) {
        return kExitOk;
    }
    std::string howItEnded;
    switch (end) {
    case End::Stopped:
        howItEnded = std::string("stopped by ") + signalName(g_stopSignal) + " at " + atTime(ended);
        break;
    case End::ApplicationEnded:
        howItEnded = "the application ended at " + atTime(ended);
        break;
    case End::Stuck:
        // Only a run with a road can end as Stuck, so m_road is set here.
        howItEnded = "the run ended at " + atTime(ended) + ": the screen had not changed for " +
                     atTime(m_road->stuckAfter()) + " or more";
        break;
    default:
        howItEnded = "the time ran out after " + atTime(options.getSeconds()) + " (--seconds)";
        break;
    }
    if (end == End::Stopped) {
        // The stop says it all.
    } else if (m_road) {
        for (const std::string& line : m_road->explainStop()) {
            std::fprintf(stderr, "host: %s\n", line.c_str());
        }
    } else if (!options.untilName.empty()) {
        std::fprintf(stderr, "host: %s was never the running scene%s\n", options.untilName.c_str(),
                     options.untilPages.empty() ? "" : " with the page asked for");
    } else {
        std::string pages;
        for (const std::string& page : options.untilPages) {
            pages += (pages.empty() ? "" : " or ") + page;
        }
        std::fprintf(stderr, "host: the page %s was never shown in the running scene\n", pages.c_str());
    }
    for (const std::string& line : explainEnd(howItEnded, eng::Trace::getInstance()->getEntries())) {
        std::fprintf(stderr, "host: %s\n", line.c_str());
    }
    // SIGINT is 2 and SIGTERM is 15, which makes the 130 and 143 of the usage text with a base of
    // 128, the shell's convention.
    return end == End::Stopped ? kExitSignalBase + g_stopSignal : kExitUntilNotMet;
}

// The flags stay zero, without SA_RESTART, so a blocking system call can be cut short by the
// signal instead of delaying the stop.
void HostRunner::installStopHandlers()
{
    struct sigaction action = {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Everything the application may read at its start is put in place here: settings, folders and
// frame size. Failures are printed to stderr with what was refused, and the caller turns false
// into the exit code for a bad setup.
bool HostRunner::setUp(const HostOptions& options)
{
    m_sourceRoot = findSourceRoot();
    if (m_sourceRoot.empty()) {
        std::fprintf(stderr, "host: cannot find the source tree (Resources/) from the executable or here\n");
        return false;
    }
    std::string settingsPath = options.settingsPath.empty() ? settings::Settings::defaultPath() : options.settingsPath;
    // A relative path is tried from the current folder first and then under the source tree. If
    // neither has the file, the path stays as given, so the error below names what the user typed.
    if (settingsPath[0] != '/' && !isFile(settingsPath) && isFile(m_sourceRoot + "/" + settingsPath)) {
        settingsPath = m_sourceRoot + "/" + settingsPath;
    }
    settings::Settings* appSettings = settings::Settings::getInstance();
    std::string error;
    if (!appSettings->load(settingsPath, &error)) {
        std::fprintf(stderr, "host: %s: %s\n", settingsPath.c_str(), error.c_str());
        return false;
    }
    // The command line's roots are set after the file is loaded, otherwise the file's values would
    // replace them.
    if (!options.serverRoot.empty() && !appSettings->setGameServerRoot(options.serverRoot, &error)) {
        std::fprintf(stderr, "host: --server-root: %s\n", error.c_str());
        return false;
    }
    if (!options.mediaRoot.empty() && !appSettings->setMediaHostRoot(options.mediaRoot, &error)) {
        std::fprintf(stderr, "host: --media-root: %s\n", error.c_str());
        return false;
    }
    if (!options.tapsPath.empty() && !m_script.load(options.tapsPath, &error)) {
        std::fprintf(stderr, "host: %s\n", error.c_str());
        return false;
    }

    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(m_sourceRoot + "/Resources/");
    // A default path holds the time and process id and so names a new folder per run; a given one
    // is used again with what is in it.
    const std::string writable = options.writablePath.empty() ? defaultWritablePath() : options.writablePath;
    if (!files->createDirectory(writable)) {
        std::fprintf(stderr, "host: cannot create the writable folder %s\n", writable.c_str());
        return false;
    }
    files->setWritablePath(writable);
    eng::log("host: writable path %s", files->getWritablePath().c_str());

    eng::Director::getInstance()->setFrameSize(static_cast<float>(options.frameWidth),
                                               static_cast<float>(options.frameHeight));
    return true;
}

void HostRunner::startApplication()
{
    eng::Director* director = eng::Director::getInstance();
    // A weak symbol that was not linked in has a null address, so this tests whether the game is
    // part of the program.
    if (velkaris_app_init) {
        // As on the phone, the Java side runs, with the activity's natives
        // bound, before the game's library is entered.
        JNIEnv* env = eng::JniSupport::getEnv();
        // Without a Java environment the binding is skipped and the game is entered with a null
        // env.
        if (env != nullptr) {
            HostNatives::bindActivityNatives(env);
        }
        velkaris_app_init(env, nullptr);
    }
    eng::Application* application = eng::Application::getInstance();
    // The entry above may have left a delegate behind. Without one an empty scene is run, so that
    // the loop still has something to show.
    if (!application->getDelegate()) {
        eng::log("host: no application, running an empty scene");
        director->runWithScene(eng::Scene::create());
        return;
    }
    if (!application->launch()) {
        eng::log("host: the application did not finish launching");
    }
    if (director->getSceneStack().empty()) {
        eng::log("host: the application runs no scene");
    }
}

bool HostRunner::openDeveloperScene(const std::string& name)
{
    // The null address marks a build without the developer scenes; a 0 from the call below means
    // that the name is unknown.
    if (!velkaris_open_developer_scene) {
        std::fprintf(stderr, "host: --open needs a developer build (cmake -DVELKARIS_DEVELOPER=ON)\n");
        return false;
    }
    if (velkaris_open_developer_scene(name.c_str()) == 0) {
        std::fprintf(stderr, "host: no developer scene %s\n", name.c_str());
        return false;
    }
    return true;
}

// Times handed to the script, gestures and player count from the loop's start, not from the
// clock's zero.
HostRunner::End HostRunner::loop(const HostOptions& options)
{
    eng::Clock* clock = eng::Clock::getInstance();
    eng::Director* director = eng::Director::getInstance();
    eng::Application* application = eng::Application::getInstance();
    const double start = clock->now();
    const auto realStart = std::chrono::steady_clock::now();
    const bool hasCondition = !options.untilName.empty() || !options.untilPages.empty();
    // Half a frame is added against rounding. With a limit of 1 s, 59 frames give 0.983 + 0.008,
    // still below 1, and the 60th runs; after it the sum is about 1.008 and the loop ends, even if
    // sixty additions of 1/60 fall just short of 1. A limit of 0 runs no frame.
    while (clock->now() - start + kFrameSeconds / 2.0 < options.getSeconds()) {
        if (g_stopSignal != 0) {
            eng::log("host: stopped by %s", signalName(g_stopSignal));
            return End::Stopped;
        }
        for (const TapScript::Step& step : m_script.takeDue(clock->now() - start)) {
            runStep(step);
        }
        // After the steps, so that a drag begun by a step of this frame is already moved along in
        // it.
        m_gestures.update(clock->now() - start);
        if (m_road) {
            m_road->beforeFrame(clock->now() - start);
        }
        if (options.speed <= 0.0) {
            // Here, not after the frame: a tap of the steps or the player
            // sends its request before the frame, which must find the answer.
            waitForTransfers();
        }
        application->runFrames(1, kFrameSeconds);
        // Before printNewTrace(), so that a fade is printed with the frame it began in.
        noteFade();
        noteEvents(start);
        writeNewLogLines();
        printNewTrace();
        // Tested after the printing, so the trace already shows the event that ends the run.
        if (hasCondition && untilMet(options)) {
            return End::Met;
        }
        if (m_road) {
            // The player sees the finished frame before it is asked whether the road is walked.
            // That question comes before the one about being stuck, so arriving wins when both
            // would be true.
            m_road->afterFrame(clock->now() - start);
            if (m_road->isWalked()) {
                eng::log("host: the road %s was walked", m_road->getName().c_str());
                return End::Met;
            }
            if (m_road->isStuck(clock->now() - start)) {
                return End::Stuck;
            }
        }
        if (director->isEnded()) {
            eng::log("host: the application ended");
            return End::ApplicationEnded;
        }
        if (options.speed > 0.0) {
            // In slices, so that a stop signal is not kept waiting by a slow
            // speed.
            const auto due = realStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double>((clock->now() - start) / options.speed));
            // The due time is worked out from the loop's start, not from the last frame: 2 virtual
            // seconds at speed 4 are due 0.5 s after it. A slow frame is thus made up for by
            // shorter waits, and the error does not add up.
            while (g_stopSignal == 0 && std::chrono::steady_clock::now() < due) {
                std::this_thread::sleep_until(std::min(due, std::chrono::steady_clock::now()
                                                                + std::chrono::milliseconds(50)));
            }
        }
    }
    // The signal may have come in the last frame's wait, after the test at the loop's top.
    return g_stopSignal != 0 ? End::Stopped : End::TimeUp;
}

void HostRunner::waitForTransfers()
{
    // As fast as possible must not mean that virtual seconds race past a
    // transfer still on the wire, or a file write or sync still on the disk:
    // the game would see every answer arrive seconds late. Wait in real time
    // until every one of them has its completion queued for the frame loop,
    // for 20 s at most (a chosen cap: a slower answer, such as a trickled
    // one, then arrives that much later in virtual time): each answer then
    // comes in the frame after its request, whether a frame or a touch
    // between frames sent it, however the transfers overlap, so that a
    // run's trace is the same run after run.
    const eng::HttpClient* client = eng::HttpClient::getInstance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Both counts are read anew at each call, since the work finishes on its own while this thread
    // sleeps.
    const auto pending = [client] {
        return client->getUnarrivedCount() > 0 || eng::FileUtils::getUnpostedCount() > 0;
    };
    // The stop signal is tested too, or Ctrl-C could be held up for the full 20 s.
    while (pending() && g_stopSignal == 0
           && std::chrono::steady_clock::now() < deadline) {
        // A short poll of 0.2 ms, so that a quick answer costs little more than its own time.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void HostRunner::runStep(const TapScript::Step& step)
{
    eng::InputDriver* input = eng::InputDriver::getInstance();
    switch (step.kind) {
    case TapScript::Kind::Tap:
        // A tap without a target goes to its coordinates. The trace shows them cut to whole
        // numbers, while the tap itself uses the exact values.
        if (step.target.empty()) {
            eng::Trace::getInstance()->record("input", "tap " + std::to_string(static_cast<int>(step.x)) + " "
                                                           + std::to_string(static_cast<int>(step.y)));
            input->tap(step.x, step.y);
        } else if (!tapNode(step.target)) {
            eng::Trace::getInstance()->record("input", "tap " + step.target + ": no such node is shown");
        }
        break;
    case TapScript::Kind::Drag: {
        eng::Vec2 from;
        eng::Vec2 to;
        const bool fromShown = findPoint(step.target, &from);
        // The second point is looked up only if the first was found. The line in the trace names
        // the one that is missing, or the first when neither is shown.
        if (!fromShown || !findPoint(step.to, &to)) {
            eng::Trace::getInstance()->record("input", "drag " + step.target + " to " + step.to + ": " +
                                                           (fromShown ? step.to : step.target) + " is not shown");
            break;
        }
        // A comma marks coordinates, as in findPoint(). The gesture then gets an empty name and
        // the point alone; for a node it gets both the name and the point.
        const bool fromPoint = step.target.find(',') != std::string::npos;
        const bool toPoint = step.to.find(',') != std::string::npos;
        m_gestures.drag(fromPoint ? "" : step.target, from, toPoint ? "" : step.to, to);
        break;
    }
    case TapScript::Kind::Key:
        eng::Trace::getInstance()->record("input", "key " + step.text);
        // Any text other than "back" is played as the menu key, pressed and released within the
        // same step.
        if (step.text == "back") {
            input->backKey();
        } else {
            input->keyPressed(eng::KeyCode::KEY_MENU);
            input->keyReleased(eng::KeyCode::KEY_MENU);
        }
        break;
    case TapScript::Kind::Page:
        eng::Trace::getInstance()->record("input", "page " + step.text);
        if (m_pageMessageHandler) {
            m_pageMessageHandler(step.text);
        } else {
            eng::log("host: no web view, page message dropped: %s", step.text.c_str());
        }
        break;
    case TapScript::Kind::Type:
        // The phone's keyboard: the text, then its return key.
        if (ui::EditBox* box = ui::EditBox::getEditing()) {
            eng::Trace::getInstance()->record("input", "type " + step.text);
            box->insertText(step.text);
            box->closeKeyboard();
        } else {
            eng::Trace::getInstance()->record("input", "type " + step.text + ": no edit box has the keyboard");
        }
        break;
    case TapScript::Kind::Background:
        eng::Trace::getInstance()->record("input", "background");
        eng::Application::getInstance()->enterBackground();
        break;
    case TapScript::Kind::Foreground:
        eng::Trace::getInstance()->record("input", "foreground");
        eng::Application::getInstance()->enterForeground();
        break;
    }
}

// False means that nothing was tapped and nothing recorded; runStep() then writes the line about
// the missing node.
bool HostRunner::tapNode(const std::string& name)
{
    eng::Node* node = SceneReader::findShown(SceneReader::running(), SceneReader::named(name));
    if (node == nullptr) {
        return false;
    }
    const eng::Vec2 centre = SceneReader::centre(node);
    // Recorded before the tap, so that whatever the tap sets off stands below it in the trace.
    eng::Trace::getInstance()->record("input", "tap " + name + " (" + std::to_string(static_cast<int>(centre.x))
                                                   + ", " + std::to_string(static_cast<int>(centre.y)) + ")");
    eng::InputDriver::getInstance()->tap(centre.x, centre.y);
    return true;
}

// Reads four forms: "120,340" is a point, "mass:12" a square of the battle grid, "tag:7" a node by
// its tag, and anything else a node's name. *point is written only on success.
bool HostRunner::findPoint(const std::string& where, eng::Vec2* point)
{
    // The comma is looked for first, so a node whose name holds one cannot be reached this way.
    const std::size_t comma = where.find(',');
    if (comma != std::string::npos) {
        *point = eng::Vec2(std::strtof(where.substr(0, comma).c_str(), nullptr),
                           std::strtof(where.substr(comma + 1).c_str(), nullptr));
        return true;
    }
    eng::Node* node = nullptr;
    if (where.compare(0, 5, "mass:") == 0) {
        // The battle grid's squares carry their numbers as tags.
        const int massNo = std::atoi(where.c_str() + 5);
        node = SceneReader::findShown(SceneReader::running(), [massNo](const eng::Node* candidate) {
            return candidate->getTag() == massNo && candidate->getDescription() == "Sprite" &&
                   candidate->getParent() != nullptr &&
                   candidate->getParent()->getDescription() == "QuestNormalBattleScene";
        });
    } else if (where.compare(0, 4, "tag:") == 0) {
        node = SceneReader::findShown(SceneReader::running(), SceneReader::tagged(std::atoi(where.c_str() + 4)));
    } else {
        node = SceneReader::findShown(SceneReader::running(), SceneReader::named(where));
    }
    if (node == nullptr) {
        return false;
    }
    *point = SceneReader::centre(node);
    return true;
}

void HostRunner::noteFade()
{
    const eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    const auto* fade = dynamic_cast<const eng::TransitionFade*>(running);
    // A fade is the running scene for many frames and is recorded in the first one only. When no
    // fade runs, the cast gives null, which clears the memory so that the next fade counts as new.
    if (fade == nullptr || fade == m_lastFade) {
        m_lastFade = fade;
        return;
    }
    m_lastFade = fade;
    const eng::Color3B colour = fade->getFadeColor();
    // White and black are named, other colours stay as numbers such as "10,20,30".
    std::string through = std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b);
    if (colour.r == 255 && colour.g == 255 && colour.b == 255) {
        through = "white";
    } else if (colour.r == 0 && colour.g == 0 && colour.b == 0) {
        through = "black";
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f s", fade->getDuration());
    // Either side may be missing and is then shown as "nothing".
    const eng::Scene* from = fade->getOutScene();
    const eng::Scene* to = fade->getInScene();
    eng::Trace::getInstance()->record("fade", std::string(from != nullptr ? from->getContentName() : "nothing") + " to "
                                                  + (to != nullptr ? to->getContentName() : "nothing") + " through "
                                                  + through + ", " + seconds);
}

void HostRunner::noteEvents(double start)
{
    const std::vector<eng::Trace::Entry>& entries = eng::Trace::getInstance()->getEntries();
    // Goes on where the last call stopped, so an entry reaches the script once. Scenes are passed
    // on under their own text, dialogs under one shared anchor whatever they say.
    for (; m_tracedEvents < entries.size(); ++m_tracedEvents) {
        const eng::Trace::Entry& entry = entries[m_tracedEvents];
        if (entry.category == "scene") {
            m_script.noteEvent(entry.text, entry.time - start);
        } else if (entry.category == "dialog") {
            m_script.noteEvent(TapScript::kDialogAnchor, entry.time - start);
        }
    }
}

// The name and the pages are joined by "and", the pages among themselves by "or". With --until
// given alone, the right scene is enough.
bool HostRunner::untilMet(const HostOptions& options) const
{
    if (!options.untilName.empty()) {
        const eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        if (running == nullptr || running->getContentName() != options.untilName) {
            return false;
        }
    }
    if (options.untilPages.empty()) {
        return true;
    }
    const std::string shown = shownPage();
    const std::string& root = settings::Settings::getInstance()->getGameServerRoot();
    for (const std::string& page : options.untilPages) {
        // The addresses must be equal in full: "mypage" is not met by "mypage?tab=2". An empty
        // address means that no page is shown yet.
        if (!shown.empty() && shown == root + page) {
            return true;
        }
    }
    return false;
}

std::string HostRunner::shownPage()
{
    const web::WebView* view = web::WebView::getCurrent();
    const eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    // A page still loading does not count, so the run cannot end on a page that has been asked for
    // but not loaded.
    if (view == nullptr || running == nullptr || view->isLoading()) {
        return std::string();
    }
    const eng::Node* node = view;
    // Climbs from the web view to the running scene. A view that hangs in another scene, or in
    // none, runs out of parents and gives an empty text.
    while (node != nullptr && node != running) {
        node = node->getParent();
    }
    return node == running ? view->getCurrentUrl() : std::string();
}

void HostRunner::writeNewLogLines()
{
    // Called every frame, long before the log drops a line it keeps.
    const eng::Log* log = eng::Log::getInstance();
    // A written count below ours means that the log was started over, so reading begins again at
    // its first line.
    if (m_loggedLines > log->getWrittenCount()) {
        m_loggedLines = 0;
    }
    if (m_log != nullptr) {
        for (const std::string& line : log->getLinesSince(m_loggedLines)) {
            std::fprintf(m_log, "%s\n", line.c_str());
        }
        // Flushed at each call, so the file can be followed during the run and is complete up to
        // the last frame if the process dies.
        std::fflush(m_log);
    }
    // The count moves on without a log file too, as the echo has already shown those lines.
    m_loggedLines = log->getWrittenCount();
}

// For the ways out before a printer exists: the captured lines go to the real stdout as they are,
// and only then does the capture end.
void HostRunner::giveBackStdout()
{
    for (const std::string& line : m_capture.takeLines()) {
        std::fprintf(m_capture.getOut(), "%s\n", line.c_str());
    }
    m_capture.stop();
}

void HostRunner::printNewTrace()
{
    // The game's own output is turned into trace entries first, so that the printer finds it in
    // the same pass.
    for (const std::string& line : m_capture.takeLines()) {
        eng::Trace::getInstance()->record("stdout", line);
    }
    if (m_printer) {
        m_printer->printNew(eng::Clock::getInstance()->now());
    }
}

// Climbs from the executable first and from the current folder second, and the nearest match wins:
// "/src/build/bin" tries itself, "/src/build", then "/src". An empty result means neither way led
// to the tree.
std::string HostRunner::findSourceRoot()
{
    for (std::string dir : {executableDirectory(), currentDirectory()}) {
        while (!dir.empty()) {
            if (isSourceRoot(dir)) {
                return dir;
            }
            // The root is tested like any other folder and then ends the climb, since its parent
            // is itself again.
            if (dir == "/") {
                break;
            }
            dir = parentOf(dir);
        }
    }
    return std::string();
}

std::string HostRunner::defaultWritablePath()
{
    // The build tree is where the executable sits.
    std::string base = executableDirectory();
    if (base.empty()) {
        base = currentDirectory();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The stamp counts whole seconds, so the process id keeps apart two runs started within the
    // same one.
    return base + "/run/" + stamp + "-" + std::to_string(getpid());
}
