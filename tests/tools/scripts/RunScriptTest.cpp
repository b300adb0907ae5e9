#include "tools/scripts/ScriptFixture.h"

#include "tools/gameserver/Fault.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// tools/run answers a fault or a settings file it cannot use before the
// build check, with exit code 2.
class RunScriptTest : public ScriptFixture {};

// Each fault as the stand-in reads it: refused ones are named at once, and
// accepted ones pass on to the settings file (not JSON here), which is also
// refused before anything is built.
TEST_F(RunScriptTest, FaultsAndASettingsFileThatIsNotJsonAreRefusedBeforeTheBuild)
{
    const std::string settings = write("settings.json", "{\"game_server_root\": ");
    const char* const faults[] = {"503",     "503*1",   "503*0",   "abc",      "delay",         "delay:0",
                                  "delay:15", "close",  "notjson", "number",   "empty",         "result:0",
                                  "result:",  "99",     "600",     "0500",     "00",            "500*x",
                                  "delay*2",  "close*", "*3",      "result:a*b", "500*1234567890",
                                  "trickle:50", "trickle:0", "trickle"};
    for (const char* text : faults) {
        SCOPED_TRACE(text);
        gameserver::Fault fault;
        std::string error;
        const bool accepted = gameserver::Fault::parse(text, &fault, &error);
        const Finished answered =
            run("tools/run --fail 'newquest/quest=" + std::string(text) + "' --settings '" + settings + "'");
        EXPECT_EQ(answered.code, 2) << answered.err;
        const bool named = answered.err.find("fault \"" + std::string(text) + "\"") != std::string::npos;
        EXPECT_EQ(named, !accepted) << answered.err;
        if (!accepted) {
            // The stand-in's own words.
            EXPECT_NE(answered.err.find(error), std::string::npos) << answered.err;
        } else {
            EXPECT_NE(answered.err.find(settings + ": the file is not JSON"), std::string::npos) << answered.err;
        }
    }
    EXPECT_EQ(cmakeCalls(), "") << "nothing is built for a run that cannot start";
}

TEST_F(RunScriptTest, ASettingsFileThatIsJsonButNoObjectIsRefusedBeforeTheBuild)
{
    for (const char* text : {"[1]", "{} {}", ""}) {
        SCOPED_TRACE(text);
        const std::string settings = write("settings.json", text);
        const Finished answered = run("tools/run --road startup --settings '" + settings + "'");
        EXPECT_EQ(answered.code, 2) << answered.err;
        EXPECT_NE(answered.err.find(settings + ": the file is not a JSON object"), std::string::npos) << answered.err;
    }
    EXPECT_EQ(cmakeCalls(), "");
}

} // namespace
