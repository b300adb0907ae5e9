/*
 * Starts the built host as a child process, captures its exit code, stdout and stderr, and checks
 * the printed trace, scene stack and error messages. Options go through a shell command line, and
 * output comes back through files in a folder that each test creates and deletes. Runs within one
 * test share that folder, so the device state stored by one run is seen by the next. The road
 * tests add a game server living in the test process, whose faults and request records steer and
 * witness the run. A fault must be set before the host sends the request it concerns.
 */
#include "tools/gameserver/Fault.h"
#include "support/ShellRun.h"
#include "support/SourceTree.h"
#include "tools/gameserver/GameServer.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include "platform/host/TracePrinter.h"
#include "support/BuiltProgram.h"
#include "support/TextFile.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// What one ended run left behind. The tests rely on three exit codes of the host's own: 0 for a
// run that met its goal, 1 for one that did not, and 2 for options or files it could not start
// with.
struct HostRun {
    // Stays -1 until finish() fills it in. The kill test below also expects -1 for a host ended by
    // SIGKILL, so it means there was no exit code to report.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built host with the given options and a writable folder of its
// own under a temporary folder.
class HostTest : public ::testing::Test {
protected:
    // Checks for the executable first, so that an unbuilt host fails here with a clear message and
    // not as a puzzling exit code in each test.
    void SetUp() override
    {
        m_host = testsupport::builtProgramPath("host");
        ASSERT_EQ(access(m_host.c_str(), X_OK), 0) << m_host << " is not built";
        // mkdtemp replaces the six X characters in place, so this has to be a writable array and
        // not a pointer to a literal.
        char folder[] = "/tmp/velkaris-host-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override { std::system(("rm -rf '" + m_folder + "'").c_str()); }

    // Blocks until the host has ended. Tests that must act while it runs call start() and finish()
    // themselves.
    HostRun run(const std::string& options) { return finish(start(options)); }
    // Starts the host in the background; finish() waits for it.
    pid_t start(const std::string& options)
    {
        // exec replaces the shell with the host, so the returned pid is the host's own and a
        // signal sent to it does not stop at the shell. The output files have fixed names: a
        // second start() empties them, so a run has to be finished and read before the next
        // begins. Options are parsed by the shell, which is why callers put paths in single
        // quotes.
        return testsupport::startShell("exec '" + m_host + "' --writable '" + m_folder + "/writable' " + options +
                                       " >'" + m_folder + "/out.txt' 2>'" + m_folder + "/err.txt'");
    }
    HostRun finish(pid_t pid)
    {
        HostRun result;
        // The wait comes first: until the process has ended, the two files may hold only part of
        // its output.
        result.exitCode = testsupport::exitCodeOf(pid);
        result.out = testsupport::readTextFile(m_folder + "/out.txt");
        result.err = testsupport::readTextFile(m_folder + "/err.txt");
        return result;
    }
    // The project's settings file without one key of its device profile.
    static std::string deviceWithout(const std::string& key)
    {
        // get<object>() returns a reference into root, so the erase changes the tree that is
        // serialized afterwards. A key the profile does not have erases nothing, and the settings
        // come back complete.
        picojson::value root;
        picojson::parse(root, testsupport::readTextFile(testsupport::sourcePath("config/settings.json")));
        root.get<picojson::object>()["device"].get<picojson::object>().erase(key);
        return root.serialize();
    }
    std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = m_folder + "/" + name;
        // The stream is a temporary, closed and flushed at the end of this statement, so the text
        // is on disk before a caller hands the path to the host. A file of the same name is
        // overwritten.
        std::ofstream(path) << text;
        return path;
    }
    // The last scene of the printed stack ("" when none).
    static std::string topOfStack(const std::string& out)
    {
        // The searched text is 19 characters long, counting the newline and the opening bracket,
        // hence the 19 below. For "[Scene, TitleScene]" the list is "Scene, TitleScene", and what
        // follows the last ", " is TitleScene. A single entry has no comma and is returned whole,
        // and an empty list gives "" as well.
        const std::size_t header = out.find("== scene stack ==\n[");
        if (header == std::string::npos) {
            return std::string();
        }
        const std::size_t close = out.find(']', header);
        std::string list = out.substr(header + 19, close - header - 19);
        const std::size_t comma = list.rfind(", ");
        return comma == std::string::npos ? list : list.substr(comma + 2);
    }

    std::string m_host;
    // Holds the captured output, the files made by write() and the writable folder passed to the
    // host. It is removed after each test, so nothing carries over from one test to another.
    std::string m_folder;
};

TEST_F(HostTest, ARunPrintsTheScenesWithTheirTimesAndTheFinalStack)
{
    // The first frame of a 60 frames per second run ends at 1/60 = 0.0167 s, which the trace
    // prints as 0.017.
    const HostRun result = run("--seconds 1");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::size_t trace = result.out.find("== trace ==\n");
    ASSERT_NE(trace, std::string::npos) << result.out;
    // The first scene enters with the first frame.
    EXPECT_NE(result.out.find("    0.017 scene    "), std::string::npos) << result.out;
    EXPECT_FALSE(topOfStack(result.out).empty()) << result.out;
    // Taken only when the host itself reports that it has no application. The stack is then known
    // exactly, while with an application only its not being empty is checked.
    if (result.err.find("host: no application, running an empty scene") != std::string::npos) {
        EXPECT_NE(result.out.find("== scene stack ==\n[Scene]\n"), std::string::npos) << result.out;
    }
}

TEST_F(HostTest, UntilStopsAtTheNamedScreenOrFailsWhenItNeverShows)
{
    // The name to wait for is taken from a first run, so the test does not depend on which scene
    // the built application shows.
    const HostRun first = run("--seconds 1");
    const std::string top = topOfStack(first.out);
    ASSERT_FALSE(top.empty()) << first.out;
    const HostRun met = run("--seconds 5 --until " + top);
    EXPECT_EQ(met.exitCode, 0) << met.err;

    // A name that is never met lets the full second pass, and the run then has to count as failed
    // even though nothing else went wrong.
    const HostRun never = run("--seconds 1 --until NoSuchScene");
    EXPECT_NE(never.exitCode, 0);
    EXPECT_NE(never.err.find("NoSuchScene was never the running scene"), std::string::npos) << never.err;
    EXPECT_NE(never.out.find("== scene stack =="), std::string::npos) << "the trace is printed all the same";
}

TEST_F(HostTest, BadSetupExitsTwoNamingTheCause)
{
    // The options are added to a one second run, and the message is a part of stderr that must
    // appear, not the whole of it.
    struct Case {
        std::string options;
        std::string message;
    };
    const std::string settings = write("settings.json", "{\"game_server_root\": \"http://127.0.0.1:1/\"}");
    const std::string taps = write("taps.txt", "1.0 tap 10 10\n\n# fine so far\n2.0 jump 3\n");
    // The write() calls run while this array is built, so every file exists before the first host
    // starts. Messages about a file match just its name and line, as the folder in front differs
    // from run to run. In "--taps --until TitleScene" the next option is not taken as the value of
    // --taps.
    const Case cases[] = {
        {"--settings '" + settings + "'", "media_host_root"},
        {"--server-root ftp://example", "--server-root"},
        {"--taps '" + taps + "'", "taps.txt:4:"},
        {"--taps '" + write("anchor.txt", "+1.0 tap next\n") + "'", "anchor.txt:1:"},
        {"--taps '" + write("target.txt", "TitleScene+1 tap 320\n") + "'", "target.txt:1: tap wants X Y"},
        {"--frame 1080by1920", "--frame"},
        {"--speed fast", "--speed"},
        {"--nonsense", "unknown option --nonsense"},
        {"--frame", "--frame needs a value"},
        {"--taps --until TitleScene", "--taps needs a value"},
        {"--taps '" + write("drag.txt", "1 drag mass:40 next\n") + "'", "drag.txt:1: drag wants FROM TO"},
        {"--road nowhere", "unknown road nowhere (the roads: startup, battle, defeat-item"},
        {"--road battle --until TitleScene", "--road ends where its road does"},
        {"--road battle --open DebugTopScene", "--open cannot be given with it"},
        {"--dump-screens '" + m_folder + "/screens.txt'", "--dump-screens needs --road"},
        {"--quiet sound,nothing", "--quiet: no kind of line \"nothing\""},
        {"--settings '" + write("device.json", deviceWithout("uiid")) + "'", "missing key \"device\" \"uiid\""},
    };
    for (const Case& c : cases) {
        const HostRun result = run("--seconds 1 " + c.options);
        // Exactly 2, not merely nonzero: a run that started and then failed ends with 1, and a
        // caller can tell the two apart.
        EXPECT_EQ(result.exitCode, 2) << c.options;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.options << ": " << result.err;
    }
}

TEST_F(HostTest, HelpNamesEveryKindOfLineQuietTakes)
{
    const HostRun help = run("--help");
    EXPECT_EQ(help.exitCode, 0);
    const std::size_t quiet = help.out.find("--quiet KINDS");
    ASSERT_NE(quiet, std::string::npos) << help.out;
    // Cuts out the help of this one option, up to the line where the next begins. Without the cut,
    // a kind mentioned under another option would pass. If --quiet is the last option, find
    // returns npos and substr takes the rest.
    const std::string text = help.out.substr(quiet, help.out.find("\n  --", quiet + 1) - quiet);
    for (const std::string& kind : TracePrinter::kinds()) {
        // The characters required on both sides make this a whole word match: "sounds," does not
        // stand in for "sound". The last kind in the help therefore has to be followed by a comma
        // or a semicolon.
        EXPECT_TRUE(std::regex_search(text, std::regex("[ ,]" + kind + "[,;]"))) << kind << " in " << text;
    }
}

// Ctrl-C (or SIGTERM) ends the run at the next frame: the trace so far is
// printed and the stop is said, with the exit code a shell gives a stopped
// program.
TEST_F(HostTest, AStopSignalEndsTheRunAtTheNextFrameWithTheTrace)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        // The shell empties the last run's output only once it runs: the
        // wait below must not find that run's line.
        std::remove((m_folder + "/err.txt").c_str());
        // The scene never appears and the limit is 60 s, so a quick end can only come from the
        // signal.
        const pid_t host = start("--speed 1 --seconds 60 --until NoSuchScene");
        // The engine log goes to stderr. Once the app-init hook has run, the
        // JVM has started too: it must have left the signals to the host.
        for (int i = 0;
             i < 500 && testsupport::readTextFile(m_folder + "/err.txt").find("velkaris_app_init") == std::string::npos;
             ++i) {
            // At most 500 waits of 20 ms, about 10 s. After that the signal is sent anyway and the
            // checks below decide.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The steady clock does not jump when the system time is adjusted, so the difference is a
        // true duration.
        const auto sent = std::chrono::steady_clock::now();
        kill(host, signal);
        const HostRun result = finish(host);
        // Long before the run's 60 s, however loaded the machine (the
        // sanitizers' exit checks take seconds of their own).
        EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(20));
        // SIGINT is 2 and SIGTERM is 15, which makes the expected codes 130 and 143.
        EXPECT_EQ(result.exitCode, 128 + signal) << result.err;
        EXPECT_NE(result.out.find("== trace ==\n"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("== scene stack ==\n"), std::string::npos) << result.out;
        // The text stops before the time, since the frame in which the signal arrives varies.
        const std::string said = signal == SIGINT ? "host: stopped by Ctrl-C (SIGINT) at " : "host: stopped by SIGTERM at ";
        EXPECT_NE(result.err.find(said), std::string::npos) << result.err;
    }
}

TEST_F(HostTest, ATapScriptPlaysItsStepsOnTime)
{
    // The page step comes first in the file although its time, 0.50, is later than those of the
    // steps after it, so the script need not be sorted by time. The last two steps cover a drag
    // between points and one between names.
    const std::string taps = write("taps.txt",
                                   "0.50 page android://foo({})\n"
                                   "0.25 tap 320 480\n"
                                   "0.30 key back\n"
                                   "0.35 type kanvo_debug/appli_get\n"
                                   "0.40 background\n"
                                   "0.45 foreground\n"
                                   "0.55 drag 10,20 300,400.4\n"
                                   "0.60 drag nothing_here mass:3\n");
    const HostRun result = run("--seconds 1 --taps '" + taps + "'");
    // Steps that find nothing to act on, such as a page message with no web view or typing with no
    // edit box, are reported but do not fail the run.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The target was written as 400.4 and is printed without its fraction.
    EXPECT_NE(result.out.find("input    drag (10, 20) to (300, 400)\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("input    drag nothing_here to mass:3: nothing_here is not shown\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.err.find("host: no web view, page message dropped: android://foo({})"), std::string::npos)
        << result.err;
    EXPECT_NE(result.out.find("input    type kanvo_debug/appli_get: no edit box has the keyboard"), std::string::npos)
        << result.out;
}

TEST_F(HostTest, RecordLinesThatAreNotJsonAreNamedAndSkipped)
{
    // Five lines, each for one case: a number too large for a double, 20000 nested arrays, a
    // doubled comma, a blank line and a valid record. Only the first three may be complained
    // about.
    const std::string records =
        write("records.jsonl", "{\"method\": \"POST\", \"path\": \"a\", \"status\": 1e999}\n" +
                                   std::string(20000, '[') + std::string(20000, ']') + "\n" +
                                   "{\"method\": \"POST\",, \"path\": \"b\"}\n\n" +
                                   "{\"method\": \"POST\", \"path\": \"c\", \"fields\": {}}\n");
    const HostRun result = run("--seconds 1 --server-records '" + records + "'");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find(records + ":1: record skipped, a number beyond the range of a double at line 1, column 48"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find(records + ":2: record skipped, arrays or objects nested deeper than 100"),
              std::string::npos)
        << result.err;
    // Column 18 holds the first comma, which is legal. The second one, in column 19, is where the
    // syntax breaks.
    EXPECT_NE(result.err.find(records + ":3: record skipped, syntax error at line 1, column 19"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.err.find(":4:"), std::string::npos) << "a blank line is no record";
    // The last record is valid, so its line must not be named. That also shows reading went on
    // past the bad ones.
    EXPECT_EQ(result.err.find(":5:"), std::string::npos) << result.err;
    EXPECT_NE(result.out.find("== scene stack =="), std::string::npos) << result.out;
}

// The road as tools/run walks it: the host against the game-server stand-in
// with the start-up player, ending on the page asked for.
class HostRoadTest : public HostTest {
protected:
    // The base class goes first because the record file lies in the folder it creates. The server
    // has to be running before a test asks it for its URLs.
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        ASSERT_TRUE(m_server.start(0, &error)) << error;
        m_records = m_folder + "/requests.jsonl";
        ASSERT_TRUE(m_server.setRecordFile(m_records));
    }
    void TearDown() override
    {
        // The server is stopped before the base class deletes the folder that holds its record
        // file.
        m_server.stop();
        HostTest::TearDown();
    }
    // Walks the start-up script until either of the two pages shows. The engine log goes to
    // host.log, which leaves stderr to the host's own messages. Calling it twice in a test means
    // the same device starting twice, because the writable folder stays.
    HostRun walk()
    {
        const std::string taps = testsupport::sourcePath("platform/host/startup-road.taps");
        return run("--server-root " + m_server.getRootUrl() + " --media-root " + m_server.getMediaRootUrl() +
                   " --taps '" + taps + "' --until-page mypage --until-page tutorial/v2 --server-records '" +
                   m_records + "' --log '" + m_folder + "/host.log'");
    }
    // The printed trace line of the first request of that path.
    static std::string requestLine(const std::string& out, const std::string& path)
    {
        // The space after the path keeps a longer path with the same beginning from matching. Only
        // the first such request is returned, without its newline, and "" means none was made,
        // which one test uses to show that the run stopped earlier.
        const std::size_t at = out.find("request  POST /" + path + " ");
        return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
    }

    // Runs inside the test process, so a test can set faults, release held answers and read the
    // requests while the host is still going.
    gameserver::GameServer m_server;
    // Written by the server and read by the host through --server-records, so both must be given
    // the same path.
    std::string m_records;
};

TEST_F(HostRoadTest, ThePlayerTapsTheTitleAndTheRunEndsOnMyPageShowingWhatTheServerReceived)
{
    const HostRun first = walk();
    EXPECT_EQ(first.exitCode, 0) << first.err << first.out;
    // The page URL has to follow the stack directly, which shows that the web view is the only
    // scene left and which page it is on.
    EXPECT_NE(first.out.find("== scene stack ==\n[WebViewScene]\n== page ==\n" + m_server.getRootUrl() + "mypage\n"),
              std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("fade     CorvaneSplashScene to CautionSplashScene through white, 0.50 s\n"),
              std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("input    tap next ("), std::string::npos) << first.out;
    const std::string setting = requestLine(first.out, "setting/get_info");
    // Only the duration is left open. A new device has no stored version and sends "0", and
    // regex_match requires the whole line to fit, so an extra field would fail.
    const std::regex settingLine(R"(request  POST /setting/get_info 200 \d+ ms  \{"last_version_no":"0"\})");
    EXPECT_TRUE(std::regex_match(setting, settingLine)) << setting;
    EXPECT_NE(requestLine(first.out, "bundle/get_info").find("\"last_version_no\":\"0\""), std::string::npos);
    // The engine log went to its file, not to stderr.
    EXPECT_NE(testsupport::readTextFile(m_folder + "/host.log").find("velkaris_app_init\n"), std::string::npos);
    EXPECT_EQ(first.err.find("velkaris_app_init"), std::string::npos) << first.err;

    // The same device again: the versions it stored are sent. The records
    // begin anew with the run.
    ASSERT_TRUE(m_server.setRecordFile(m_records));
    // The writable folder was kept, so the bundle version stored by the first run is sent here as
    // "1", not "0".
    const HostRun second = walk();
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(requestLine(second.out, "bundle/get_info").find("\"last_version_no\":\"1\""), std::string::npos)
        << second.out;
}

// Two first starts print the same trace, to the frame: at full speed each
// answer comes in the frame after its request, however the bundle's
// transfers overlapped; only the transfers' own times may differ.
TEST_F(HostRoadTest, TwoFirstStartsPrintTheSameTrace)
{
    std::vector<std::string> traces;
    for (int i = 0; i < 2; ++i) {
        std::error_code ignored;
        // Removing the stored state makes each pass a first start. Otherwise the second would send
        // version "1" and the traces would differ. The error code overload keeps a failed removal
        // from throwing.
        std::filesystem::remove_all(m_folder + "/writable", ignored);
        ASSERT_TRUE(m_server.setRecordFile(m_records));
        const HostRun run = walk();
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::size_t begin = run.out.find("== trace ==");
        const std::size_t end = run.out.find("== scene stack ==");
        ASSERT_NE(begin, std::string::npos) << run.out;
        ASSERT_NE(end, std::string::npos) << run.out;
        // Turns "200 12 ms" into "200 N ms", so transfer durations cannot make the traces differ.
        // The frame times at the start of the lines stay and are compared.
        traces.push_back(std::regex_replace(run.out.substr(begin, end - begin), std::regex(" \\d+ ms"), " N ms"));
    }
    // Shows that the trace really contains the bundle download, since two traces lacking it could
    // be equal as well.
    EXPECT_NE(traces[0].find("request  GET /media/ios_velka/box/silver_40.png 200 N ms"), std::string::npos)
        << traces[0];
    EXPECT_EQ(traces[0], traces[1]);
}

// A touch runs between two frames: what it sends is answered in the frame
// after it, as a frame's own request is, however slow the server. The skill
// chain page's last tap opens the quest map, which sends the header and
// mission requests at once; the stand-in holds the mission answers until it
// has seen each request.
TEST_F(HostRoadTest, WhatATapSendsIsAnsweredInTheFrameAfterItHoweverSlowTheServer)
{
    const std::string mission = "newquest/mission_progress";
    const gameserver::Fault held = gameserver::Fault::delay(30000);
    // Set before the host starts, so that the very first mission request is already held.
    m_server.setFault(mission, held);
    const pid_t host = start("--server-root " + m_server.getRootUrl() + " --media-root " +
                             m_server.getMediaRootUrl() + " --road battle --server-records '" + m_records +
                             "' --log '" + m_folder + "/host.log'");
    std::size_t released = 0;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
    // With WNOHANG, waitpid returns 0 while the host still runs. Once it returns anything else the
    // host has been reaped, so finish() is not called in this test and the status is read
    // directly.
    while (waitpid(host, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            // A host stuck past the deadline is killed and reaped. Its status is then not a normal
            // exit, so the assertion after the loop fails with its stderr.
            kill(host, SIGKILL);
            waitpid(host, &status, 0);
            break;
        }
        // A count above the number released means a request has arrived and is waiting. One is let
        // go per pass, and setting the fault again keeps the next one held.
        if (m_server.getRecords(mission).size() > released) {
            ++released;
            m_server.release(mission);
            m_server.setFault(mission, held);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    m_server.clearFault(mission);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << testsupport::readTextFile(m_folder + "/err.txt");
    // The whole road asks for this path exactly twice. A different number means a request was
    // added, lost or repeated.
    EXPECT_EQ(released, 2u);

    // The trace from the last tap on: the quest map's answers one frame on.
    const std::string out = testsupport::readTextFile(m_folder + "/out.txt");
    const std::size_t tap = out.rfind("input    tap ");
    ASSERT_NE(tap, std::string::npos) << out;
    // Goes back to the start of the tap's own line, because the time stands in front of the word
    // "input".
    std::istringstream lines(out.substr(out.rfind('\n', tap) + 1));
    std::string line;
    std::getline(lines, line);
    // stod skips the leading spaces and stops at the first character after the number, so a whole
    // trace line can be passed.
    const double tappedAt = std::stod(line);
    std::map<std::string, double> answeredAt;
    // The next "== " heading ends the trace, so what is printed after it is not searched.
    while (std::getline(lines, line) && line.find("== ") != 0) {
        for (const std::string path : {"user/json/get_header", mission.c_str()}) {
            if (line.find("request  POST /" + path + " 200 ") != std::string::npos) {
                // emplace keeps an entry that is already there, so the time is that of the first
                // answer after the tap.
                answeredAt.emplace(path, std::stod(line));
            }
        }
    }
    for (const std::string path : {"user/json/get_header", mission.c_str()}) {
        ASSERT_EQ(answeredAt.count(path), 1u) << path << "\n" << out;
        // One frame is 0.0167 s. The tolerance of 0.002 covers the rounding of two times printed
        // to three decimals: 10.000 and 10.017 differ by 0.017, which passes, while an answer two
        // frames later differs by 0.033 and fails.
        EXPECT_NEAR(answeredAt[path] - tappedAt, 1.0 / 60, 0.002) << path << "\n" << out;
    }
}

// A device whose app was killed in the middle of the bundle (every file but
// the last one written) has no bundle version stored: the next start asks
// for the whole bundle again and completes it.
TEST_F(HostRoadTest, AHostKilledDuringTheDownloadStartsAgainCorrectlyOnTheSameDevice)
{
    const std::string last = "media/ios_velka/box/silver_40.png";
    // Holding back this one file leaves the bundle one short for long enough to kill the host at
    // that point.
    m_server.setFault(last, gameserver::Fault::delay(20000));
    const std::string taps = testsupport::sourcePath("platform/host/startup-road.taps");
    const pid_t host = start("--server-root " + m_server.getRootUrl() + " --media-root " + m_server.getMediaRootUrl() +
                             " --taps '" + taps + "' --until-page mypage --until-page tutorial/v2 --log '" + m_folder +
                             "/host.log'");
    const std::string device = m_folder + "/writable/";
    // Counts the files the host has stored, leaving out those whose names begin with "keyvalue.",
    // which belong to its key-value store. A folder that does not exist yet sets the error code
    // and gives 0, so this can be polled from the moment the host starts.
    const auto bundleFiles = [&device] {
        std::size_t count = 0;
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator it(device, error), end; !error && it != end;
             it.increment(error)) {
            count += it->is_regular_file() && it->path().filename().string().rfind("keyvalue.", 0) != 0 ? 1 : 0;
        }
        return count;
    };
    // Waits up to 1500 times 20 ms, about 30 s, for all files but the held one. The 103 here and
    // the 104 below go together and have to change when the bundle gains or loses a file.
    for (int i = 0; i < 1500 && bundleFiles() < 103; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(bundleFiles(), 103u) << "the bundle never got to its last file";
    // SIGKILL cannot be caught, so the host gets no chance to store or tidy up anything on its way
    // out.
    kill(host, SIGKILL);
    EXPECT_EQ(finish(host).exitCode, -1);
    const std::string journal = testsupport::readTextFile(device + "keyvalue.journal");
    // The settings step was completed and its version stored, which shows that the journal is
    // written during the run. The check after it would prove little on an empty journal.
    EXPECT_NE(journal.find("\"singleton_common_cache_json_setting_last_version_no\""), std::string::npos) << journal;
    EXPECT_EQ(journal.find("\"singleton_common_cache_json_bundle_last_version_no\":\"1\""), std::string::npos)
        << "no version for a bundle that is not whole";

    // The held file has to be served normally now, or the second start would stall at the same
    // place.
    m_server.clearFaults();
    const HostRun again = walk();
    EXPECT_EQ(again.exitCode, 0) << again.err << again.out;
    // Version "0" asks for everything again, although 103 files already lie on the device.
    EXPECT_NE(requestLine(again.out, "bundle/get_info").find("\"last_version_no\":\"0\""), std::string::npos)
        << again.out;
    // One more than before the restart: the repeated download replaced the files already there and
    // left no extra ones behind.
    EXPECT_EQ(bundleFiles(), 104u);
    EXPECT_NE(testsupport::readTextFile(device + "keyvalue.journal")
                  .find("\"singleton_common_cache_json_bundle_last_version_no\":\"1\""),
              std::string::npos);
}

// --road startup plays the same road with the host's own player and ends
// there; a road that cannot be walked in the time given says where it
// stopped and what its player waited for.
TEST_F(HostRoadTest, TheStartUpRoadIsWalkedByTheHostsPlayerAndAnUnwalkedRoadSaysWhereItStopped)
{
    const std::string roots = "--server-root " + m_server.getRootUrl() + " --media-root " + m_server.getMediaRootUrl();
    // Neither a tap script nor --until-page is given, because the road brings its own steps and
    // its own end.
    const HostRun walked = run(roots + " --road startup --log '" + m_folder + "/host.log'");
    EXPECT_EQ(walked.exitCode, 0) << walked.err << walked.out;
    EXPECT_NE(walked.out.find("input    tap next ("), std::string::npos) << walked.out;
    EXPECT_NE(walked.out.find("== scene stack ==\n[WebViewScene]\n== page ==\n" + m_server.getRootUrl() + "mypage\n"),
              std::string::npos)
        << walked.out;

    const std::string screens = m_folder + "/screens.txt";
    // 16 s let the run get past my page but not through the battle. It uses the same writable
    // folder as the walk before it, and its own log file.
    const HostRun stopped =
        run(roots + " --road battle --seconds 16 --log '" + m_folder + "/host2.log' --dump-screens '" + screens + "'");
    // Running out of time is a failed run, not a wrong option, so the code is 1.
    EXPECT_EQ(stopped.exitCode, 1) << stopped.err;
    EXPECT_NE(stopped.out.find("input    page android://scene_execute({\"scene\":\"quest_area\"})\n"),
              std::string::npos)
        << "my page's message opens the quest map: " << stopped.out;
    EXPECT_NE(stopped.out.find("scene    QuestMapScene\n"), std::string::npos) << stopped.out;
    // The scene and the time it appeared depend on how far the run got, so only their form is
    // checked.
    const std::regex where(R"(host: the road battle was not walked: it stopped on \w+ \(shown since [0-9.]+ s\), waiting for )");
    EXPECT_TRUE(std::regex_search(stopped.err, where)) << stopped.err;
    EXPECT_NE(stopped.err.find("host: the time ran out after 16.000 s (--seconds)"), std::string::npos) << stopped.err;
    // The screens the player waited on, as their dumps show them.
    const std::string dumped = testsupport::readTextFile(screens);
    // A dump can be long, so a failure prints just its first 2000 characters.
    EXPECT_NE(dumped.find("== DownloadScene at "), std::string::npos) << dumped.substr(0, 2000);
    EXPECT_NE(dumped.find("\nScene pos=(0,0)"), std::string::npos) << dumped.substr(0, 2000);
}

TEST_F(HostRoadTest, PageCallsTheJsonReaderRefusesAreLoggedAndTheRunGoesOn)
{
    // The start-up script brings the run to a web page, and the added steps then send it three
    // calls with unreadable parameters and one good one. The good call comes last, so hearing it
    // proves that the others did not end the message handling.
    const std::string taps =
        write("taps.txt", testsupport::readTextFile(testsupport::sourcePath("platform/host/startup-road.taps")) +
                              // A name anchors one step; the rest come well after my page.
                              "WebViewScene+1.0 page android://a(1e999)\n"
                              "20.0 page android://start_effect_sound(" + std::string(20000, '[') +
                              std::string(20000, ']') + ")\n"
                              "20.1 page android://start_effect_sound({\"sound_name\":})\n"
                              "20.2 page android://start_effect_sound({\"sound_name\":\"hit\"})\n");
    // No page ends this run: it has to last 21 s, or the steps at 20.0 to 20.2 would not be
    // played.
    const HostRun result =
        run("--server-root " + m_server.getRootUrl() + " --media-root " + m_server.getMediaRootUrl() + " --taps '" +
            taps + "' --seconds 21 --log '" + m_folder + "/host.log'");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string log = testsupport::readTextFile(m_folder + "/host.log");
    // Column 6 is the position just after the five characters of 1e999.
    EXPECT_NE(log.find("javascript parameter refused: a number beyond the range of a double at line 1, column 6"),
              std::string::npos)
        << log.substr(0, 2000);
    EXPECT_NE(log.find("javascript parameter refused: arrays or objects nested deeper than 100"), std::string::npos);
    // In {"sound_name":} the colon is column 14, and the brace found where a value should be is
    // column 15.
    EXPECT_NE(log.find("javascript parameter refused: syntax error at line 1, column 15"), std::string::npos);
    // The call after them is heard.
    EXPECT_NE(result.out.find("sound    playEffect se/hit"), std::string::npos) << result.out;
    // The game prints each call it matched on stdout: a trace line of its
    // own, never before the trace's header.
    EXPECT_EQ(result.out.compare(0, 12, "== trace ==\n"), 0) << result.out.substr(0, 200);
    // The call is made at 20.2 s, and the pattern accepts any time from 20 to just under 22. The
    // newlines on both sides make sure the printed text has a line to itself.
    const std::regex printed(R"(\n {3}2[01]\.\d{3} stdout   android://start_effect_sound\(\{"sound_name":"hit"\}\)\n)");
    EXPECT_TRUE(std::regex_search(result.out, printed)) << result.out;
}

TEST_F(HostRoadTest, AMaintenanceAnswerShowsItsDialogAndTheRunFails)
{
    // The fault is on a request in the middle of the road, so the steps before it succeed and
    // those after it must not happen.
    m_server.setFault("newquest/quest", gameserver::Fault::status(503));
    const HostRun result = walk();
    EXPECT_EQ(result.exitCode, 1) << result.err;
    // The text tells the player that maintenance is in progress. Its position is kept so that the
    // tap is looked for only after the dialog.
    const std::size_t dialog = result.out.find("dialog   ただいまメンテナンス中です(ErrorCode:503)\n");
    ASSERT_NE(dialog, std::string::npos) << result.out;
    // The player's one answer: the dialog's button, which ends the application.
    EXPECT_NE(result.out.find("input    tap button1 (", dialog), std::string::npos) << result.out;
    EXPECT_NE(testsupport::readTextFile(m_folder + "/host.log").find("host: the application ended"), std::string::npos);
    // Both lines are matched as one string, so the unmet goal has to be followed directly by the
    // reason the run ended.
    EXPECT_NE(result.err.find("host: the page mypage or tutorial/v2 was never shown in the running scene\n"
                              "host: the application ended at "),
              std::string::npos)
        << result.err;
    // Why, for the person at the terminal: the dialog and the failed transfer.
    EXPECT_TRUE(std::regex_search(result.err, std::regex("host: the last dialog, shown at [0-9.]+ s: "
                                                         "ただいまメンテナンス中です\\(ErrorCode:503\\)\n")))
        << result.err;
    EXPECT_TRUE(std::regex_search(result.err, std::regex("host: a transfer failed at [0-9.]+ s: POST /newquest/quest: "
                                                         "answered 503\n")))
        << result.err;
    // This request comes later on the road than the refused one, so an empty result shows that
    // nothing went on after the failure.
    EXPECT_EQ(requestLine(result.out, "bundle/get_info"), "") << "no step after the failed one";
}

TEST_F(HostRoadTest, AServerThatRefusesConnectionsIsNamedAsTheReason)
{
    // A port bound but not listening refuses every connection.
    const int refusing = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing the address leaves the port at 0, which makes bind pick a free one. getsockname then
    // reads back which it was. The socket stays open until the host has ended, so no other program
    // can take the port and answer.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(refusing, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::getsockname(refusing, reinterpret_cast<sockaddr*>(&address), &length);
    // The port is stored in network byte order, so ntohs has to convert it before it is printed.
    const std::string root = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    const std::string taps = testsupport::sourcePath("platform/host/startup-road.taps");
    // No page can ever show, so the time limit is what ends this run, and the failed transfers
    // have to be named next to it.
    const HostRun result = run("--server-root " + root + " --media-root " + root + " --taps '" + taps +
                               "' --until-page mypage --seconds 15 --log '" + m_folder + "/host.log'");
    ::close(refusing);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    // No answer means no HTTP status, so a 0 is printed in its place.
    EXPECT_NE(result.out.find("request  POST /setting/get_info 0 0 ms (connection refused)\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.err.find("host: the time ran out after 15.000 s (--seconds)\n"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("host: the last dialog, shown at "), std::string::npos) << result.err;
    // The player answers the first question; the retry is refused too.
    EXPECT_TRUE(std::regex_search(result.err, std::regex("host: [0-9]+ transfers failed; the last, at [0-9.]+ s: "
                                                         "POST /setting/get_info: connection refused\n")))
        << result.err;
}

// A developer build starts at a developer scene by its class name; the mock
// document builder posts every document to the stand-in.
TEST_F(HostRoadTest, OpenStartsAtADeveloperSceneAndTheBuilderPostsEveryDocument)
{
    const std::string roots = "--server-root " + m_server.getRootUrl() + " --media-root " + m_server.getMediaRootUrl();
    const HostRun menu = run(roots + " --seconds 2 --open DebugTopScene --until DebugTopScene");
    EXPECT_EQ(menu.exitCode, 0) << menu.err;
    EXPECT_NE(menu.out.find("== scene stack ==\n[DebugTopScene]\n"), std::string::npos) << menu.out;

    const HostRun builder = run(roots + " --seconds 1 --open DebugUploadManager");
    EXPECT_EQ(builder.exitCode, 0) << builder.err;
    // Both the requests and the saved names are counted: two documents posted under one name would
    // still make 18 requests, but fewer names.
    EXPECT_EQ(m_server.getRecords("kanvo_debug/appli_save").size(), 18u);
    EXPECT_EQ(m_server.getSavedDocumentNames().size(), 18u);
    EXPECT_TRUE(m_server.getRecords("setting/get_info").empty()) << "the start-up road is not walked";

    // An unknown scene is found before the run starts, so it gives the code for bad options, 2.
    const HostRun unknown = run(roots + " --seconds 1 --open NoSuchScene");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("host: no developer scene NoSuchScene"), std::string::npos) << unknown.err;
}

// The script pages run the scripts the developer build ships.
TEST_F(HostRoadTest, TheScriptPagesRunTheScriptsTheDeveloperBuildShips)
{
    const std::string roots = "--server-root " + m_server.getRootUrl() + " --media-root " + m_server.getMediaRootUrl();
    // No --log is given, so the engine log goes to stderr, which is where the output of the
    // scripts is looked for.
    const HostRun compiled = run(roots + " --seconds 1 --open DebugLuaScene");
    EXPECT_EQ(compiled.exitCode, 0) << compiled.err;
    EXPECT_NE(compiled.err.find("result return:90\n"), std::string::npos) << compiled.err;
    EXPECT_EQ(compiled.err.find("was not compiled"), std::string::npos) << compiled.err;

    const HostRun harness = run(roots + " --seconds 1 --open LuaRun");
    EXPECT_EQ(harness.exitCode, 0) << harness.err;
    EXPECT_NE(harness.err.find("Resources/debug/LuaFile/test01/src/main.lua\n"), std::string::npos) << harness.err;
    std::size_t done = 0;
    // Counts the completion message with its leading star. Each search begins one byte after the
    // last hit, so the same one is not found twice.
    for (std::size_t at = harness.err.find("★みっしょんこんぷりーと"); at != std::string::npos;
         at = harness.err.find("★みっしょんこんぷりーと", at + 1)) {
        ++done;
    }
    EXPECT_EQ(done, 2u) << "main and main2: " << harness.err;
    // The same words without the star, on a line of their own, are a separate message that the
    // count above does not include.
    EXPECT_NE(harness.err.find("\nみっしょんこんぷりーと\n"), std::string::npos) << harness.err;
    // The text searched for reports that loading failed, so it must not appear for any script.
    EXPECT_EQ(harness.err.find("読み込み失敗"), std::string::npos) << harness.err;
    EXPECT_NE(harness.out.find("== scene stack ==\n[Layer]\n"), std::string::npos) << harness.out;
}

} // namespace
