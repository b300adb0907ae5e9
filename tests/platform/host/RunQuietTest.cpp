/*
 * Checks that the tools/run script and the host agree on which --quiet kinds are valid, by
 * comparing the script's answers with TracePrinter's own list and parser.
 */
#include "tools/scripts/ScriptFixture.h"

#include "platform/host/TracePrinter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RunQuietTest : public ScriptFixture {};

// tools/run answers a --quiet kind the host would refuse before the build, in
// the host's words, and passes on every kind the host knows.
TEST_F(RunQuietTest, KindsTheHostRefusesAreRefusedBeforeTheBuildAndTheOthersPassOn)
{
    // The JSON is cut off on purpose: a run whose kinds are accepted then stops at the settings
    // with code 2, and that message proves the --quiet check was passed.
    const std::string settings = write("settings.json", "{\"game_server_root\": ");
    for (const std::string& kind : TracePrinter::kinds()) {
        SCOPED_TRACE(kind);
        const Finished answered = run("tools/run --quiet 'sound," + kind + "' --settings '" + settings + "'");
        EXPECT_EQ(answered.code, 2) << answered.err;
        EXPECT_NE(answered.err.find(settings + ": the file is not JSON"), std::string::npos) << answered.err;
    }
    // An unknown word, an empty item in the middle, one at the start, and a wrong capital letter.
    for (const char* text : {"sounds", "sound,,files", ",sound", "Sound"}) {
        SCOPED_TRACE(text);
        std::set<std::string> kinds;
        std::string error;
        ASSERT_FALSE(TracePrinter::parseKinds(text, &kinds, &error));
        const Finished answered = run("tools/run --quiet '" + std::string(text) + "' --settings '" + settings + "'");
        EXPECT_EQ(answered.code, 2) << answered.err;
        EXPECT_NE(answered.err.find(error), std::string::npos) << answered.err << "\nthe host says: " << error;
    }
    EXPECT_EQ(cmakeCalls(), "") << "nothing is built for a run that cannot start";
}

} // namespace
