/*
 * Feeds short scripts, given as strings, to the parser and checks the fields of the steps, the
 * refusal of a bad line and the order in which steps come due. Each test owns its script, so
 * nothing carries over between them. A refused parse returns false and fills the error text; after
 * a good one the steps can be read as a list or taken by time.
 */
#include "platform/host/TapScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A good first line, then `line`: the script is refused at line 2.
void expectSecondLineRefused(const std::string& line)
{
    TapScript script;
    std::string error;
    EXPECT_FALSE(script.parse("0.5 tap next\n" + line, "taps.txt", &error)) << line;
    // Eleven characters cover the file name passed to parse and the line number between its
    // colons; the wording after them is left free.
    EXPECT_EQ(error.compare(0, 11, "taps.txt:2:"), 0) << line << error;
    EXPECT_TRUE(script.getSteps().empty()) << "a refused script keeps no step: " << line;
}

TEST(TapScriptTest, ADragNamesBothEndsByNameSquareTagOrPoint)
{
    TapScript script;
    std::string error;
    ASSERT_TRUE(script.parse("1.0 drag tag:101 mass:12\n"
                             "QuestNormalBattleScene+2.5 drag btn_phase 320,480.5\n"
                             "3 drag -10,20 mass:35\n",
                             "taps.txt", &error))
        << error;
    const std::vector<TapScript::Step>& steps = script.getSteps();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].kind, TapScript::Kind::Drag);
    EXPECT_EQ(steps[0].target, "tag:101");
    EXPECT_EQ(steps[0].to, "mass:12");
    // The first field is split at the plus sign: the scene's name becomes the anchor and 2.5 the
    // time.
    EXPECT_EQ(steps[1].anchor, "QuestNormalBattleScene");
    EXPECT_DOUBLE_EQ(steps[1].time, 2.5);
    EXPECT_EQ(steps[1].target, "btn_phase");
    EXPECT_EQ(steps[1].to, "320,480.5");
    EXPECT_EQ(steps[2].target, "-10,20");
    EXPECT_EQ(steps[2].to, "mass:35");
}

TEST(TapScriptTest, ABadDragIsRefusedNamingItsLine)
{
    const char* const bad[] = {
        "1.0 drag tag:101\n",           // one end only
        "1.0 drag mass:0 mass:12\n",    // squares are 1 to 35
        "1.0 drag mass:36 mass:12\n",   //
        "1.0 drag mass:1x mass:12\n",   // not a number
        "1.0 drag tag: mass:12\n",      //
        "1.0 drag 10, mass:12\n",       // half a point
        "1.0 drag a.b mass:12\n",       // not a node's name
        "1.0 drag mass:1 mass:2 mass:3\n",
    };
    for (const char* text : bad) {
        expectSecondLineRefused(text);
    }
}

TEST(TapScriptTest, ANumberThatIsNotFiniteIsRefusedNamingItsLine)
{
    // Taken, a step at an endless time would keep the script pending for ever.
    const char* const bad[] = {
        "inf tap 320 480\n",
        "1e999 tap 320 480\n",
        "TitleScene+infinity tap next\n",
        "nan key back\n",
        "1.0 tap inf 480\n",
        "1.0 tap 320 -1e999\n",
        "1.0 drag nan,20 mass:12\n",
    };
    for (const char* text : bad) {
        expectSecondLineRefused(text);
    }
}

TEST(TapScriptTest, DragsRunInTimeOrderWithTheOtherSteps)
{
    TapScript script;
    std::string error;
    ASSERT_TRUE(script.parse("2.0 drag tag:100 mass:8\n1.0 tap next\n", "taps.txt", &error)) << error;
    // Steps come by time and not by their place in the text: at 1.5 the tap of 1.0 is due although
    // it was written second, and the drag of 2.0 stays pending.
    const std::vector<TapScript::Step> first = script.takeDue(1.5);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].kind, TapScript::Kind::Tap);
    // A step is due at exactly its own time, and the tap taken before is not handed out again.
    const std::vector<TapScript::Step> second = script.takeDue(2.0);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].kind, TapScript::Kind::Drag);
    EXPECT_FALSE(script.hasPending());
}

} // namespace
