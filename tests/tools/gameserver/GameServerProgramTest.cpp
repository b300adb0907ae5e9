/*
 * Runs the built gameserver program as a child process and judges it from outside: by its exit
 * code, its output, its HTTP answers and its record file. A test that needs a serving program
 * starts it with run(), learns the port from the port file through waitForPort(), sends requests,
 * then signals the process and collects it with exitStatus(). Tests of options that end the
 * program at once use runToEnd() instead. The fixture holds the process id and a temporary folder,
 * and TearDown() cleans up whatever a test that broke off left behind.
 */
#include "platform/settings/Settings.h"
#include "tools/gameserver/GameServer.h"
#include "tools/gameserver/RequestRecord.h"
#include "tools/gameserver/Signature.h"
#include "support/BuiltProgram.h"

#include <httplib.h>
#include <picojson.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The program as tools/run starts it.
class GameServerProgramTest : public ::testing::Test {
protected:
    // Without a built program the tests are skipped, not failed. TearDown() runs even then, so it
    // has to cope with an empty folder name and no process.
    void SetUp() override
    {
        m_program = testsupport::builtProgramPath("gameserver");
        struct stat info;
        if (stat(m_program.c_str(), &info) != 0) {
            GTEST_SKIP() << "no " << m_program << " (build the gameserver target)";
        }
        // mkdtemp() writes the chosen name over the X's, so this must be a writable array and not
        // a pointer to a literal.
        char folder[] = "/tmp/gameserver_program_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        m_folder = folder;
        std::string error;
        ASSERT_TRUE(m_settings.load(settings::Settings::defaultPath(), &error)) << error;
    }

    void TearDown() override
    {
        // The id must be positive: kill() with 0 would signal the test's own process group. A test
        // that has collected its process sets m_pid back to 0, so nothing is killed here after a
        // normal end.
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (!m_folder.empty()) {
            std::remove((m_folder + "/port").c_str());
            std::remove((m_folder + "/records.jsonl").c_str());
            // rmdir() removes only an empty folder, so a test that makes other files in it has to
            // delete them itself.
            rmdir(m_folder.c_str());
        }
    }

    // The program's exit code with what it wrote to stdout and stderr.
    struct Finished {
        // Stays -1 as well when the program was ended by a signal, since exitStatus() has no exit
        // code to give then.
        int code = -1;
        std::string out;
        std::string err;
    };
    Finished runToEnd(const std::vector<std::string>& arguments)
    {
        Finished finished;
        // Waits for the end before the files are read, so both outputs are complete.
        finished.code = exitStatus(run(arguments, m_folder + "/out", m_folder + "/err"));
        finished.out = readAll(m_folder + "/out");
        finished.err = readAll(m_folder + "/err");
        std::remove((m_folder + "/out").c_str());
        std::remove((m_folder + "/err").c_str());
        return finished;
    }

    static std::string readAll(const std::string& path)
    {
        // A file that cannot be opened reads as an empty text.
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Starts the program and returns at once with its process id; the caller has to collect it
    // with waitpid(). An empty file name leaves that stream where the test's own goes.
    pid_t run(const std::vector<std::string>& arguments, const std::string& out = std::string(),
        const std::string& err = std::string())
    {
        std::vector<char*> argv;
        // execv() wants pointers to non-const characters but does not write to them. They point
        // into m_program and the caller's strings, which outlive the call.
        argv.push_back(const_cast<char*>(m_program.c_str()));
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        // execv() finds the end of the list by this null pointer.
        argv.push_back(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            if (!out.empty()) {
                std::freopen(out.c_str(), "w", stdout);
            }
            if (!err.empty()) {
                std::freopen(err.c_str(), "w", stderr);
            }
            execv(m_program.c_str(), argv.data());
            // Reached only when execv() fails. _exit() skips the exit handlers and stream buffers
            // copied from the test process, and the 127 shows up in exitStatus().
            _exit(127);
        }
        return pid;
    }

    // Blocks until the process ends, and collects it, so it can be called only once for a process.
    int exitStatus(pid_t pid)
    {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int waitForPort()
    {
        // Up to 200 tries 25 ms apart, about 5 seconds. A file that is missing or still empty
        // fails the read and is tried again; 0 tells the caller that no port came.
        for (int i = 0; i < 200; ++i) {
            std::ifstream in(m_folder + "/port");
            int port = 0;
            if (in >> port && port > 0) {
                return port;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return 0;
    }

    // The signature is taken over the plain JSON, not over its escaped form, and with the salt of
    // the settings file the program reads too.
    std::string signedBody(const std::string& json)
    {
        std::string encoded;
        // The type must be unsigned: isalnum() is undefined for negative values, and "%02x" would
        // print a sign-extended byte with too many digits.
        for (unsigned char c : json) {
            // Room for "%", two hex digits and the closing null: "{" becomes "%7b".
            char escape[4];
            std::snprintf(escape, sizeof(escape), "%%%02x", c);
            encoded += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : std::string(escape);
        }
        return "json_data=" + encoded + "&signature=" + gameserver::Signature::compute(m_settings.getSigningSalt(), json);
    }

    std::string m_program;
    std::string m_folder;
    settings::Settings m_settings;
    // The process TearDown() has to kill, or 0 when there is none.
    pid_t m_pid = 0;
};

TEST_F(GameServerProgramTest, ServesWithTheSettingsSaltAndPlaysTheFaultsOfItsOptions)
{
    // Port 0 lets the system pick a free port, which only the port file reveals. The two --fail
    // paths are written without and with a leading slash, and both must take effect.
    m_pid = run({ "--settings", settings::Settings::defaultPath(), "--port", "0", "--port-file", m_folder + "/port",
        "--record", m_folder + "/records.jsonl", "--fail", "tutorial/get_info=412", "--fail", "/newquest/quest=503*1" });
    const int port = waitForPort();
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    const char* const form = "application/x-www-form-urlencoded";

    const auto settingsAnswer = client.Post("/setting/get_info", signedBody("{\"last_version_no\":\"0\"}"), form);
    ASSERT_TRUE(settingsAnswer);
    EXPECT_EQ(200, settingsAnswer->status);

    const auto tutorial = client.Post("/tutorial/get_info", signedBody("{}"), form);
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(412, tutorial->status);
    picojson::value body;
    ASSERT_EQ("", picojson::parse(body, tutorial->body));
    // A 412 given without an address points to the server's own update page, so the expected text
    // depends on the port.
    EXPECT_EQ("http://127.0.0.1:" + std::to_string(port) + "/update/index.html", body.get("url").to_str());

    // The fault "503*1" covers one request, so the first gets 503 and the second the document.
    const auto first = client.Post("/newquest/quest", signedBody("{\"last_version_no\":\"0\"}"), form);
    const auto second = client.Post("/newquest/quest", signedBody("{\"last_version_no\":\"0\"}"), form);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(503, first->status);
    EXPECT_EQ(200, second->status);

    kill(m_pid, SIGTERM);
    // The program must end by itself with code 0 on SIGTERM. Waiting for it also means the record
    // file is finished before it is read.
    EXPECT_EQ(0, exitStatus(m_pid));
    m_pid = 0;

    std::ifstream in(m_folder + "/records.jsonl");
    std::vector<std::string> paths;
    std::string line;
    while (std::getline(in, line)) {
        gameserver::RequestRecord record;
        ASSERT_TRUE(gameserver::RequestRecord::fromJsonLine(line, &record)) << line;
        paths.push_back(record.getPath() + " " + std::to_string(record.getStatus()));
    }
    // One line for each request in the order sent, faults included, and the paths without their
    // leading slash.
    EXPECT_EQ((std::vector<std::string> { "setting/get_info 200", "tutorial/get_info 412", "newquest/quest 503",
                  "newquest/quest 200" }),
        paths);
}

TEST_F(GameServerProgramTest, RefusesBadOptionsAndSettingsNamingThem)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // 70000 is a number but too large for a port, so it gets the same message as "x". "--unknown"
    // without a value is reported as unknown, not as lacking a value. The fragments are searched
    // for in stderr, so they need not be the whole message.
    const Case cases[] = {
        { { "--fail", "setting/get_info" }, "--fail wants PATH=FAULT" },
        { { "--fail", "setting/get_info=teapot" }, "fault \"teapot\"" },
        { { "--port", "x" }, "--port must be a number" },
        { { "--port", "70000" }, "--port must be a number" },
        { { "--unknown", "1" }, "unknown option --unknown" },
        { { "--unknown" }, "unknown option --unknown" },
        { { "--port" }, "--port needs a value" },
        { { "--settings", m_folder + "/missing.json" }, "cannot read " + m_folder + "/missing.json" },
        { { "--world", "nowhere" }, "unknown world \"nowhere\"; the worlds are battle, defeat, new-player, runaway-script, script-error" },
        { { "--world", "../data" }, "unknown world \"../data\"" },
    };
    for (const Case& c : cases) {
        const Finished finished = runToEnd(c.arguments);
        EXPECT_EQ(2, finished.code) << c.arguments[0];
        EXPECT_NE(finished.err.find(c.message), std::string::npos) << finished.err;
        EXPECT_EQ("", finished.out) << c.arguments[0];
    }
}

// tools/run gives the world a road needs.
TEST_F(GameServerProgramTest, AnswersFromTheWorldOfItsOption)
{
    // The empty text leaves stdout alone, while stderr goes to a file so the start message can be
    // read after the program has ended.
    m_pid = run({ "--port", "0", "--port-file", m_folder + "/port", "--world", "new-player" }, "", m_folder + "/err");
    const int port = waitForPort();
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    const auto world = client.Get("/_control/world");
    ASSERT_TRUE(world);
    EXPECT_EQ(200, world->status);
    picojson::value body;
    ASSERT_EQ("", picojson::parse(body, world->body));
    EXPECT_EQ("new-player", body.get("world").to_str());
    const auto tutorial = client.Post("/tutorial/get_info", signedBody("{}"), "application/x-www-form-urlencoded");
    ASSERT_TRUE(tutorial);
    ASSERT_EQ("", picojson::parse(body, tutorial->body));
    EXPECT_EQ("0", body.get("tutorial_progress").to_str());
    kill(m_pid, SIGTERM);
    EXPECT_EQ(0, exitStatus(m_pid));
    m_pid = 0;
    EXPECT_NE(readAll(m_folder + "/err").find("world new-player"), std::string::npos);
    // TearDown() does not know this file, and its rmdir() would fail with it in the folder.
    std::remove((m_folder + "/err").c_str());
}

TEST_F(GameServerProgramTest, HelpGoesToStdout)
{
    const Finished finished = runToEnd({ "--help" });
    EXPECT_EQ(0, finished.code);
    // Position 0: the usage line must come first, with nothing printed ahead of it.
    EXPECT_EQ(0u, finished.out.find("usage: gameserver")) << finished.out;
    EXPECT_NE(finished.out.find("--fail PATH=FAULT"), std::string::npos);
    EXPECT_NE(finished.out.find("--world NAME"), std::string::npos);
    EXPECT_NE(finished.out.find("Exit codes"), std::string::npos);
    EXPECT_EQ("", finished.err);
}

TEST_F(GameServerProgramTest, WarnsOfAFaultOnAPathItNeverServes)
{
    // The two paths differ by one letter; only the first, which is not served, may cause a
    // warning.
    m_pid = run({ "--port", "0", "--port-file", m_folder + "/port", "--fail", "newquest/quests=503", "--fail",
                    "newquest/quest=503" },
        "", m_folder + "/err");
    ASSERT_GT(waitForPort(), 0);
    // Said before the port is written.
    const std::string err = readAll(m_folder + "/err");
    EXPECT_NE(err.find(gameserver::GameServer::unservedWarning("newquest/quests")), std::string::npos) << err;
    EXPECT_EQ(err.find(gameserver::GameServer::unservedWarning("newquest/quest")), std::string::npos) << err;
    // SIGINT, as sent by Ctrl-C, must end the program as cleanly as SIGTERM does.
    kill(m_pid, SIGINT);
    EXPECT_EQ(0, exitStatus(m_pid));
    m_pid = 0;
    std::remove((m_folder + "/err").c_str());
}

} // namespace
