#pragma once

#include "support/SourceTree.h"
#include "tools/gameserver/GameServer.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// The built host run as a child, as tools/run runs it.
namespace hosttest {

struct HostRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string readFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the built host with the given options and a writable folder of its
// own under a temporary folder.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host lies beside this program in the build tree.
        char self[4096] = {};
        const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
        ASSERT_GT(length, 0);
        const std::string exe(self, static_cast<std::size_t>(length));
        m_host = exe.substr(0, exe.rfind('/') + 1) + "host";
        ASSERT_EQ(access(m_host.c_str(), X_OK), 0) << m_host << " is not built";
        char folder[] = "/tmp/velkaris-host-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override { std::system(("rm -rf '" + m_folder + "'").c_str()); }

    HostRun run(const std::string& options) { return finish(start(options)); }
    // Starts the host in the background; finish() waits for it.
    pid_t start(const std::string& options)
    {
        const std::string command = "exec '" + m_host + "' --writable '" + m_folder + "/writable' " + options + " >'" +
                                    m_folder + "/out.txt' 2>'" + m_folder + "/err.txt'";
        const pid_t pid = fork();
        if (pid == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid;
    }
    HostRun finish(pid_t pid)
    {
        int status = 0;
        waitpid(pid, &status, 0);
        HostRun result;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = readFile(m_folder + "/out.txt");
        result.err = readFile(m_folder + "/err.txt");
        return result;
    }
    // The project's settings file without one key of its device profile.
    static std::string deviceWithout(const std::string& key)
    {
        picojson::value root;
        picojson::parse(root, readFile(testsupport::sourcePath("config/settings.json")));
        root.get<picojson::object>()["device"].get<picojson::object>().erase(key);
        return root.serialize();
    }
    std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = m_folder + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    // The last scene of the printed stack ("" when none).
    static std::string topOfStack(const std::string& out)
    {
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
    std::string m_folder;
};

// The road as tools/run walks it: the host against the game-server stand-in
// with the start-up player, ending on the page asked for.
class HostRoadTest : public HostTest {
protected:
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
        m_server.stop();
        HostTest::TearDown();
    }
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
        const std::size_t at = out.find("request  POST /" + path + " ");
        return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
    }

    gameserver::GameServer m_server;
    std::string m_records;
};

} // namespace hosttest
