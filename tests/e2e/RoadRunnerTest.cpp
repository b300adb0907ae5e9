#include "support/CheckedRun.h"

#include "platform/engine/base/Trace.h"
#include "platform/host/HostOptions.h"
#include "platform/host/HostRunner.h"
#include "tools/gameserver/GameServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A road walked in this process as the host walks it: HostRunner::run with
// the options of its command line, against the stand-in on 127.0.0.1. The
// run launches the application, so it runs in a child of its own with the
// JVM's JNI checks on.
class RoadRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!javatest::isCheckedChild()) {
            GTEST_SKIP() << "runs in a child started with -Xcheck:jni";
        }
        std::string error;
        ASSERT_TRUE(m_server.start(0, &error)) << error;
        char folder[] = "/tmp/velkaris-road-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override
    {
        m_server.stop();
        if (!m_folder.empty()) {
            std::system(("rm -rf '" + m_folder + "'").c_str());
        }
    }

    HostOptions roadOptions(const std::string& road) const
    {
        HostOptions options;
        options.roadName = road;
        options.serverRoot = m_server.getRootUrl();
        options.mediaRoot = m_server.getMediaRootUrl();
        options.writablePath = m_folder + "/device";
        options.logPath = m_folder + "/host.log";
        return options;
    }

    gameserver::GameServer m_server;
    std::string m_folder;
};

TEST_F(RoadRunnerTest, TheStartUpRoadIsWalkedInProcess)
{
    HostRunner runner;
    EXPECT_EQ(runner.run(roadOptions("startup")), HostRunner::kExitOk);
    const std::vector<std::string> input = eng::Trace::getInstance()->getTexts("input");
    EXPECT_TRUE(std::any_of(input.begin(), input.end(),
                            [](const std::string& text) { return text.compare(0, 9, "tap next ") == 0; }))
        << "the player tapped the title's button";
}

TEST(RoadRunnerChecks, TheStartUpRoad)
{
    EXPECT_EQ(javatest::runCheckedChild({"--gtest_filter=RoadRunnerTest.TheStartUpRoadIsWalkedInProcess"}), "");
}

} // namespace
