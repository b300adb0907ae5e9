/*
 * Walks whole roads of the game through the host runner in this process and judges each walk by
 * the trace it leaves: the scenes entered and the inputs the player made. A case names a road and
 * mostly also a server world; the walk sets that world, runs the host to its end and returns the
 * scene texts, which are then checked for order and for particular inputs. Outside a checked child
 * the road cases skip themselves. The plain test at the end starts one child per case, selected by
 * name, so a single trace never mixes two roads.
 */
#include "support/CheckedRun.h"

#include "platform/engine/base/Trace.h"
#include "platform/host/HostOptions.h"
#include "platform/host/HostRunner.h"
#include "tools/gameserver/Fault.h"
#include "tools/gameserver/GameServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A road walked in this process as the host walks it: HostRunner::run with
// the options of its command line, against the stand-in on 127.0.0.1 playing
// the road's world, the host's player alone at the controls. Each run
// launches the application, so each road runs in a child of its own with the
// JVM's JNI checks on. (The tutorial is walked by TutorialRoadTest.)
class RoadRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip leaves SetUp here, but googletest still calls TearDown, which therefore has to
        // cope with a server that was not started and an empty folder name.
        if (!javatest::isCheckedChild()) {
            GTEST_SKIP() << "runs in a child started with -Xcheck:jni";
        }
        std::string error;
        ASSERT_TRUE(m_server.start(0, &error)) << error;
        // mkdtemp writes the chosen letters over the X's in place, so this must be a writable
        // array and not a pointer to a literal.
        char folder[] = "/tmp/velkaris-road-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override
    {
        m_server.stop();
        // The name is empty when SetUp was skipped or ended before the folder existed; then there
        // is nothing to remove.
        if (!m_folder.empty()) {
            std::system(("rm -rf '" + m_folder + "'").c_str());
        }
    }

    // Both paths lie under the case's own folder, so teardown removes the device's files and the
    // log together. The addresses are asked of the server, so it has to be started first.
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

    // Walks the road on the world; the screens entered, in order.
    std::vector<std::string> walk(const std::string& road, const std::string& world)
    {
        // These checks are EXPECTs because an ASSERT cannot stand in a function that returns a
        // value. After a failed walk the scenes reached so far are still returned, and the
        // caller's order check shows how far the road came.
        std::string error;
        EXPECT_TRUE(m_server.setWorld(world, &error)) << error;
        HostRunner runner;
        EXPECT_EQ(runner.run(roadOptions(road)), HostRunner::kExitOk) << "the road " << road << " was not walked";
        return eng::Trace::getInstance()->getTexts("scene");
    }

    // Matches the beginning of an input text, so whatever follows the given start is ignored. The
    // space that ends "tap OK " closes the name: an input starting "tap OKAY" would not match.
    static bool hasInput(const std::string& start)
    {
        const std::vector<std::string> input = eng::Trace::getInstance()->getTexts("input");
        return std::any_of(input.begin(), input.end(),
                           [&start](const std::string& text) { return text.compare(0, start.size(), start) == 0; });
    }

    // The screens of `expected` entered in that order, others between them.
    static bool inOrder(const std::vector<std::string>& scenes, const std::vector<std::string>& expected)
    {
        // The search goes on behind the last match, so a screen named twice must have been entered
        // twice. With scenes A, B, A, C the list A, A, C holds, while A, C, A fails because no A
        // follows C.
        auto at = scenes.begin();
        for (const std::string& screen : expected) {
            at = std::find(at, scenes.end(), screen);
            if (at == scenes.end()) {
                return false;
            }
            ++at;
        }
        return true;
    }

    // Started in SetUp and stopped in TearDown, so faults and worlds set by one case do not reach
    // the next.
    gameserver::GameServer m_server;
    std::string m_folder;
};

TEST_F(RoadRunnerTest, TheStartUpRoadIsWalkedInProcess)
{
    // Runs the host directly and not through walk(), since this road sets no world on the server.
    HostRunner runner;
    EXPECT_EQ(runner.run(roadOptions("startup")), HostRunner::kExitOk);
    const std::vector<std::string> input = eng::Trace::getInstance()->getTexts("input");
    EXPECT_TRUE(std::any_of(input.begin(), input.end(),
                            [](const std::string& text) { return text.compare(0, 9, "tap next ") == 0; }))
        << "the player tapped the title's button";
}

TEST_F(RoadRunnerTest, TheBattleIsWonWithDragsAndEndsOnTheQuestMapAfterTheResults)
{
    // The battle scene stands twice in the list, so a single entry into it would fail the check.
    const std::vector<std::string> scenes = walk("battle", "battle");
    EXPECT_TRUE(inOrder(scenes, {"WebViewScene", "QuestMapScene", "QuestSelectScene", "QuestFriendScene",
                                 "QuestDeckScene", "QuestBattlePrepareScene", "QuestNormalBattleScene",
                                 "QuestNormalBattleScene", "QuestBattleUserResultScene", "QuestNormalWinResultScene",
                                 "QuestBattleExeSkillChainScene", "QuestMapScene"}));
    EXPECT_TRUE(hasInput("page android://scene_execute({\"scene\":\"quest_area\"})"));
    EXPECT_TRUE(hasInput("drag tag:1"));
    EXPECT_TRUE(hasInput("tap phase_end_button "));
    // The order check allows further screens after the last one named, so the end of the road
    // needs a check of its own.
    EXPECT_EQ(scenes.back(), "QuestMapScene");
}

TEST_F(RoadRunnerTest, ALostBattleIsContinuedWithAnItemAndWon)
{
    const std::vector<std::string> scenes = walk("defeat-item", "defeat");
    EXPECT_TRUE(inOrder(scenes, {"QuestNormalBattleScene", "QuestBattleRecoveryConfirmScene",
                                 "QuestBattleItemUseConfirmScene", "QuestNormalBattleScene",
                                 "QuestBattleUserResultScene", "QuestMapScene"}));
    EXPECT_TRUE(hasInput("tap 復活する "));
    EXPECT_TRUE(hasInput("tap 消費する "));
    // Proves that the item alone was enough: the purchase screen was not entered.
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "QuestBattleVonuCoinPurchaseScene"), 0);
}

TEST_F(RoadRunnerTest, AnItemRefusedOnceIsBoughtWithPremiumCurrency)
{
    // The item continue refused once, as tools/run asks for this road.
    gameserver::Fault refused;
    std::string error;
    ASSERT_TRUE(gameserver::Fault::parse("result:0*1", &refused, &error)) << error;
    // The fault has to be in place before walk(), which returns only when the road is over. The
    // refusal shows in the list below as a second item confirmation, after the purchase screen.
    m_server.setFault("newquest/recovery_battle", refused);
    const std::vector<std::string> scenes = walk("defeat-coin", "defeat");
    EXPECT_TRUE(inOrder(scenes, {"QuestBattleRecoveryConfirmScene", "QuestBattleItemUseConfirmScene",
                                 "QuestBattleVonuCoinPurchaseScene", "QuestBattleItemUseConfirmScene",
                                 "QuestNormalBattleScene", "QuestBattleUserResultScene", "QuestMapScene"}));
    EXPECT_TRUE(hasInput("tap 購入する "));
}

TEST_F(RoadRunnerTest, ALostBattleGivenUpEndsOnTheQuestMap)
{
    const std::vector<std::string> scenes = walk("give-up", "defeat");
    EXPECT_TRUE(inOrder(scenes, {"QuestNormalBattleScene", "QuestBattleRecoveryConfirmScene", "QuestMapScene"}));
    EXPECT_TRUE(hasInput("tap あきらめる "));
    // Giving up must lead past the results, which the order check alone would not notice because
    // it lets other screens lie between.
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "QuestBattleUserResultScene"), 0);
}

TEST_F(RoadRunnerTest, TheRetireInTheSecondWaveEndsOnTheQuestList)
{
    const std::vector<std::string> scenes = walk("retire", "battle");
    EXPECT_TRUE(inOrder(scenes, {"QuestSelectScene", "QuestNormalBattleScene", "QuestNormalBattleScene",
                                 "QuestSelectScene"}));
    EXPECT_TRUE(hasInput("tap btn_menu "));
    EXPECT_TRUE(hasInput("tap OK "));
    EXPECT_EQ(scenes.back(), "QuestSelectScene");
}

TEST_F(RoadRunnerTest, AFailingSkillScriptIsAnsweredAndTheRecordsLeadToTheQuestMap)
{
    const std::vector<std::string> scenes = walk("script-error", "script-error");
    EXPECT_TRUE(inOrder(scenes, {"QuestNormalBattleScene", "S2logSendScene", "QuestMapScene"}));
    EXPECT_TRUE(hasInput("tap 戻る "));
}

TEST(RoadRunnerChecks, EveryRoadButTheTutorial)
{
    // The cases are listed by hand: a new road case has to be added here, or it is merely skipped
    // in the parent. The filter names one fixture case, so a child does not run this test again
    // and start children of its own.
    for (const char* test :
         {"TheStartUpRoadIsWalkedInProcess", "TheBattleIsWonWithDragsAndEndsOnTheQuestMapAfterTheResults",
          "ALostBattleIsContinuedWithAnItemAndWon", "AnItemRefusedOnceIsBoughtWithPremiumCurrency",
          "ALostBattleGivenUpEndsOnTheQuestMap", "TheRetireInTheSecondWaveEndsOnTheQuestList",
          "AFailingSkillScriptIsAnsweredAndTheRecordsLeadToTheQuestMap"}) {
        // An empty answer is a pass. EXPECT lets the remaining roads run after one has failed.
        EXPECT_EQ(javatest::runCheckedChild({std::string("--gtest_filter=RoadRunnerTest.") + test}), "") << test;
    }
}

} // namespace
