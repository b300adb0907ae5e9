#include "tools/scripts/ScriptFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

namespace {

// tools/build on a tree of a temporary folder.
class BuildScriptTest : public ScriptFixture {
protected:
    std::string tree() const { return folder() + "/tree"; }
    // The calls of one tools/build with those options.
    std::string build(const std::string& options)
    {
        const std::size_t before = cmakeCalls().size();
        const Finished finished = run("TARGETS=host JOBS=2 tools/build '" + tree() + "' " + options);
        EXPECT_EQ(finished.code, 0) << finished.out << finished.err;
        return cmakeCalls().substr(before);
    }
    std::string configure(const std::string& options)
    {
        // The source tree as the script names it.
        std::string top = run("pwd").out;
        top.erase(top.find_last_not_of('\n') + 1);
        return "-S " + top + " -B " + tree() + " -DVELKARIS_DEVELOPER=ON" +
               (options.empty() ? "" : " " + options) + "\n";
    }
    std::string buildCall() const { return "--build " + tree() + " -j 2 --target host\n"; }
};

// The first build configures; the next ones with the same options only
// build (the build re-runs CMake itself when its inputs changed); other
// options configure again.
TEST_F(BuildScriptTest, ATreeIsConfiguredOnlyWhenNewOrGivenOtherOptions)
{
    EXPECT_EQ(build(""), configure("") + buildCall());
    EXPECT_EQ(build(""), buildCall());
    EXPECT_EQ(build("-DVELKARIS_SANITIZE=ON"), configure("-DVELKARIS_SANITIZE=ON") + buildCall());
    EXPECT_EQ(build("-DVELKARIS_SANITIZE=ON"), buildCall());

    // A target the tree does not know yet (of a folder added since): the
    // build looks at its inputs again first.
    const std::size_t before = cmakeCalls().size();
    EXPECT_EQ(run("TARGETS=test_new JOBS=2 tools/build '" + tree() + "' -DVELKARIS_SANITIZE=ON").code, 0);
    EXPECT_EQ(cmakeCalls().substr(before), "--build " + tree() + " --target cmake_check_build_system\n--build " +
                                               tree() + " -j 2 --target test_new\n");

    // A configure that failed is tried again the next time.
    write("fail-cmake", "");
    EXPECT_NE(run("tools/build '" + tree() + "'").code, 0);
    std::remove((folder() + "/fail-cmake").c_str());
    EXPECT_EQ(build(""), configure("") + buildCall());
}

// Two builds of one tree at once take turns: while one holds the tree, the
// other says so and waits before it runs CMake.
TEST_F(BuildScriptTest, ASecondBuildOfTheSameTreeWaitsForTheFirst)
{
    EXPECT_EQ(build(""), configure("") + buildCall());
    const int lock = open((tree() + "/.build.lock").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    const pid_t second = start("TARGETS=host JOBS=2 tools/build '" + tree() + "'");
    // Bounded only so that a fault cannot hang the suite.
    bool waiting = false;
    for (int i = 0; i < 6000 && !waiting; ++i) {
        waiting = read("out.txt").find("Waiting for another build of " + tree() + "/ to finish") != std::string::npos;
        usleep(10000);
    }
    EXPECT_TRUE(waiting) << read("out.txt") << read("err.txt");
    EXPECT_EQ(cmakeCalls(), configure("") + buildCall()) << "built while another build held the tree";
    flock(lock, LOCK_UN);
    close(lock);
    const Finished finished = finish(second);
    EXPECT_EQ(finished.code, 0) << finished.err;
    EXPECT_EQ(cmakeCalls(), configure("") + buildCall() + buildCall());
}

} // namespace
