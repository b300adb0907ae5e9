#pragma once

#include "support/ShellRun.h"
#include "support/SourceTree.h"
#include "support/TextFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>

// Runs the project's tools/ scripts in a temporary folder, with a stand-in
// `cmake` first on the PATH: it writes each call's arguments as a line of
// cmake.log, makes the cache a configure would make and a Makefile that
// knows the target host, and fails when the file fail-cmake exists. So a test sees whether and how a script builds,
// without building.
class ScriptFixture : public ::testing::Test {
protected:
    struct Finished {
        int code = -1;
        std::string out;
        std::string err;
    };

    void SetUp() override
    {
        char folder[] = "/tmp/velkaris-scripts-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        ASSERT_EQ(mkdir((m_folder + "/bin").c_str(), 0755), 0);
        const std::string cmake = write("bin/cmake",
                                        "#!/bin/sh\n"
                                        "echo \"$*\" >>'" + m_folder + "/cmake.log'\n"
                                        "[ ! -e '" + m_folder + "/fail-cmake' ] || exit 1\n"
                                        "while [ $# -gt 0 ]; do\n"
                                        "  [ \"$1\" != -B ] || { mkdir -p \"$2\"; : >\"$2/CMakeCache.txt\"; echo host: >\"$2/Makefile\"; }\n"
                                        "  shift\n"
                                        "done\n");
        ASSERT_EQ(chmod(cmake.c_str(), 0755), 0);
    }
    void TearDown() override { std::system(("rm -rf '" + m_folder + "'").c_str()); }

    // A shell command line started from the source tree, the stand-in cmake
    // first on the PATH; finish() waits for it.
    pid_t start(const std::string& command)
    {
        return testsupport::startShell("cd '" + testsupport::sourcePath("") + "' && PATH='" + m_folder +
                                       "/bin':\"$PATH\" " + command + " >'" + m_folder + "/out.txt' 2>'" + m_folder +
                                       "/err.txt'");
    }
    Finished finish(pid_t pid)
    {
        Finished finished;
        finished.code = testsupport::exitCodeOf(pid);
        finished.out = read("out.txt");
        finished.err = read("err.txt");
        return finished;
    }
    Finished run(const std::string& command) { return finish(start(command)); }

    // What the stand-in cmake was called with, a line per call.
    std::string cmakeCalls() const { return read("cmake.log"); }

    std::string write(const std::string& name, const std::string& text) const
    {
        const std::string path = m_folder + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    std::string read(const std::string& name) const
    {
        return testsupport::readTextFile(m_folder + "/" + name);
    }

    const std::string& folder() const { return m_folder; }

private:
    std::string m_folder;
};
