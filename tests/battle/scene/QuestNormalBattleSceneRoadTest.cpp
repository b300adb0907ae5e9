/*
 * Plays a whole two-wave quest with real turns, from the first battle screen to the win story. One
 * test then checks the wave results, the data sent to the server and the way through the last
 * result page to the quest map. The other reads the battle's trace line by line and compares it
 * with the model's own counts. Both rely on the same loop, which fetches the current screen and
 * wave anew at every step because the battle replaces them as it goes.
 */
#include "RuleSetBattleStage.h"
#include "support/BattleTurns.h"
#include "support/GameServerData.h"

#include "api/requests/HttpJsonNewQuestResultSetting.h"
#include "battle/log/ChainResultLogSummary.h"
#include "battle/scene/QuestBattleExeSkillChainScene.h"
#include "battle/script/LuaBattleManager.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/input/InputDriver.h"
#include "quest/QuestBattleUserResultScene.h"
#include "quest/QuestMapScene.h"
#include "story/StoryScene.h"

#include <array>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

using velkaris::QuestNormalBattleScene;
using velkaris::QuestWaveModel;

// Copies the file's bytes into a string as they are, with no change of encoding.
std::string dataText(const std::string& path)
{
    const std::vector<unsigned char> bytes = gameServerDataFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Quest 1 of the stand-in played to its end on the stand-in's own rule set,
// as the preparation screen sets it up: its deck and the enemies of its two
// waves, the battle scripts where the download puts them.
class QuestNormalBattleSceneRoadTest : public RuleSetBattleStage {
protected:
    // A fatal failure in the base set-up leaves only that function, so it is asked for here before
    // the quest is built on top of it.
    void SetUp() override
    {
        RuleSetBattleStage::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        setUpQuest("battle", false);
    }

    // Plays each battle screen until its wave ends, as a player would, until
    // the win story shows; each screen played is added to screens, when given.
    void playToTheWinStory(std::vector<QuestNormalBattleScene*>* screens = nullptr)
    {
        int turns = 0;
        // The guard is an upper bound of 4000 steps of 0.1 seconds, about 400 seconds of play, so
        // a battle that hangs fails instead of running on.
        for (int guard = 0; guard < 4000 && screenOf<velkaris::StoryScene>() == nullptr; ++guard) {
            QuestNormalBattleScene* screen = battleScreen();
            ASSERT_NE(screen, nullptr) << "a battle screen until the win (state "
                                       << m_battle->getCurrentQuestWaveModel()->getWaveBattleState() << ")";
            // The same screen is met in many steps in a row; comparing with the last entry adds it
            // once.
            if (screens != nullptr && (screens->empty() || screens->back() != screen)) {
                screens->push_back(screen);
            }
            QuestWaveModel* current = m_battle->getCurrentQuestWaveModel();
            // A defeat or a script error stops the loop right away, and the second check prints
            // the script's own message.
            ASSERT_NE(current->getWaveBattleState(), QuestWaveModel::QUEST_LOST);
            ASSERT_NE(current->getWaveBattleState(), QuestWaveModel::SCRIPT_ERROR)
                << velkaris::LuaBattleManager::getInstance()->getLuaErrorMessage();
            // The state can still be SELF_MOVE after the turn was played, so the cards are asked
            // too; otherwise one turn would be played twice.
            if (current->getWaveBattleState() == QuestWaveModel::SELF_MOVE &&
                !screen->getQuestCardSelfModel()->isOperateAll()) {
                // Counts the turns of all waves together, so at most 39 are allowed for the whole
                // quest.
                ASSERT_LT(++turns, 40) << "the battle should be won in a few turns";
                playTurn(screen);
            }
            runFor(0.1);
        }
        // The loop also ends when the guard runs out; this tells that case from a win.
        ASSERT_NE(screenOf<velkaris::StoryScene>(), nullptr) << "the win story";
    }
};

TEST_F(QuestNormalBattleSceneRoadTest, TheQuestIsPlayedFromItsFirstWaveToTheWinStory)
{
    ASSERT_NE(openBattle(), nullptr);
    // Each screen is played until its wave ends; the next wave's screen
    // takes over by itself.
    std::vector<QuestNormalBattleScene*> screens;
    playToTheWinStory(&screens);
    // A fatal failure in the helper returns from the helper only, so the test has to stop itself
    // before it reads the results.
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_GE(screens.size(), 2u) << "the second wave had its own screen";
    // A won wave has the result 1, and a wave the quest does not have, such as the third, has 2.
    EXPECT_EQ(m_battle->getWaveResult(1), 1);
    EXPECT_EQ(m_battle->getWaveResult(2), 1);
    EXPECT_EQ(m_battle->getWaveResult(3), 2);
    EXPECT_EQ(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr);
    EXPECT_GT(m_battle->getDropGold() + m_battle->getDropItemBronzeCnt(), 0) << "the enemies dropped something";
    // The win story has none to tell: the first result page follows with
    // the battle and what it sends.
    ASSERT_TRUE(pumpUntil([] { return screenOf<velkaris::QuestBattleUserResultScene>() != nullptr; }, 2.0));
    velkaris::QuestBattleUserResultScene* firstPage = screenOf<velkaris::QuestBattleUserResultScene>();
    EXPECT_EQ(firstPage->getBattle().inputDto, m_input);
    EXPECT_EQ(firstPage->getBattle().battleModel, m_battle);
    EXPECT_EQ(firstPage->getBattle().battleId, "b-77");
    // The array holds six waves whatever the quest has: two won, four not played.
    EXPECT_EQ(firstPage->getBattle().waveResults.waves, (std::array<int, 6>{{1, 1, 2, 2, 2, 2}}));
    ASSERT_TRUE(pumpUntil([this] { return !server().getRecords("newquest/result_setting").empty(); }));
    // The same numbers as in the array above, now as text, with "quest_result" at "1" for the win.
    EXPECT_EQ(server().getRecords("newquest/result_setting")[0].getField("json_data"),
              "{\"battle_id\":\"b-77\",\"quest_result\":\"1\",\"wave1_result\":\"1\",\"wave2_result\":\"1\","
              "\"wave3_result\":\"2\",\"wave4_result\":\"2\",\"wave5_result\":\"2\",\"wave6_result\":\"2\"}");
    ASSERT_TRUE(waitForClient());

    // The skill chain page, last of the result pages, lists what the
    // battle's chains left and ends the battle on its way to the quest map.
    auto* result = new velkaris::HttpDataNewQuestResultSettingNormalResponse();
    // The page gets its answer from the server's data file, so it can be opened directly without
    // going through the pages before it.
    result->init(dataText("api/newquest/result_setting.json"));
    // The battle model is handed on still alive, because this page reads the chains from it and
    // then ends the battle.
    eng::Director::getInstance()->replaceScene(
        velkaris::QuestBattleExeSkillChainScene::createScene(&m_webView, m_input, m_battle, result));
    screentest::frame();
    velkaris::QuestBattleExeSkillChainScene* chains = screenOf<velkaris::QuestBattleExeSkillChainScene>();
    ASSERT_NE(chains, nullptr);
    ASSERT_TRUE(pumpUntil([chains] { return chains->isReady(); }));
    const int pages = chains->getPageCount();
    // Allows one tap more than there are pages: with 3 pages up to 4 taps, the last one to leave.
    // It stops as soon as the quest map shows.
    for (int page = 0; page <= pages && screenOf<velkaris::QuestMapScene>() == nullptr; ++page) {
        screentest::tap(eng::Vec2(320.0f, 600.0f));
        runFor(0.4);
    }
    EXPECT_NE(screenOf<velkaris::QuestMapScene>(), nullptr);
    battleReleasedByTheGame();
}

// What the trace tells of the same battle, line by line: each wave's start
// with both sides at their squares, the phases turn by turn, every action
// between them, each wave's result; the drops the action lines name add up
// to what the battle counted.
TEST_F(QuestNormalBattleSceneRoadTest, TheTraceTellsTheBattleWaveByWave)
{
    ASSERT_NE(openBattle(), nullptr);
    playToTheWinStory();
    // Without a finished battle the lines below would fail one after another and hide the real
    // cause.
    ASSERT_FALSE(HasFatalFailure());

    const std::string ownCards = "リイネ (21), 魔王 (25), 魔女 (28), リ稲 (30), 天使 (33)";
    const std::regex waveStart(R"(wave (\d) of 2: (.+) against (.+))");
    const std::regex phase(R"((player|enemy) phase, turn (\d+))");
    // An action is "NAME (SQUARE) what → targets"; the third group holds the targets and any drops
    // at the end of the line.
    const std::regex action(R"((.+) \(\d+\) (.+) → (.+))");
    const std::regex value(R"((\d+) (damage|healed)|miss|instant death)");
    // Takes the rest of the line after "; drops ", in which the gold and the boxes are then
    // searched for.
    const std::regex drops(R"(; drops (.+)$)");
    const std::regex gold(R"((\d+) gold)");
    const std::regex box(R"(a (bronze|silver|gold) box)");
    int wave = 0;
    int playerTurn = 0;
    int enemyTurn = 0;
    int actionsOfWave = 0;
    int valuesOfWave = 0;
    int droppedGold = 0;
    std::map<std::string, int> boxes;
    std::vector<std::string> results;
    std::map<std::string, int> defeated; // by name
    for (const std::string& line : eng::Trace::getInstance()->getTexts("battle")) {
        std::smatch match;
        if (std::regex_match(line, match, waveStart)) {
            // The wave number must follow the last one seen; at the start of wave 2, one result
            // must already have been collected.
            EXPECT_EQ(std::stoi(match[1]), wave + 1) << line;
            EXPECT_EQ(results.size(), static_cast<std::size_t>(wave)) << "the wave before had its result: " << line;
            wave = std::stoi(match[1]);
            // Turns and actions are counted per wave, as the trace begins again at turn 1 in each.
            playerTurn = enemyTurn = actionsOfWave = valuesOfWave = 0;
            if (wave == 1) {
                EXPECT_EQ(match[2], ownCards);
            }
            EXPECT_EQ(match[3], wave == 1 ? "スライム (3), スライム (8)" : "ゴーレム (3)");
        } else if (std::regex_match(line, match, phase)) {
            ASSERT_GT(wave, 0) << line;
            const int turn = std::stoi(match[2]);
            if (match[1] == "player") {
                EXPECT_EQ(turn, playerTurn + 1) << line;
                // The sides take turns, player first: when player turn 2 begins, the enemies must
                // have had exactly turn 1.
                EXPECT_EQ(enemyTurn, playerTurn) << "the enemies had their turn: " << line;
                playerTurn = turn;
            } else {
                EXPECT_EQ(turn, enemyTurn + 1) << line;
                EXPECT_EQ(playerTurn, turn) << "the player had this turn: " << line;
                enemyTurn = turn;
            }
        } else if (line.rfind("wave ", 0) == 0) {
            // A wave's start begins with "wave " as well, so it must be matched before this
            // branch, or it would be taken for a result.
            results.push_back(line);
            EXPECT_GT(actionsOfWave, 0) << "a wave is not won without an action: " << line;
            EXPECT_GT(valuesOfWave, 0) << "nor without a value: " << line;
        } else if (line.rfind("end of turn: ", 0) == 0) {
            EXPECT_GT(playerTurn, 0) << line;
        } else if (std::regex_match(line, match, action)) {
            ASSERT_GT(playerTurn, 0) << "an action inside a phase: " << line;
            ++actionsOfWave;
            // Adds at most 1 per line, however many targets have a value; what matters is that the
            // wave had one.
            valuesOfWave += std::regex_search(line, value) ? 1 : 0;
            std::smatch dropped;
            std::string rest = std::regex_search(line, dropped, drops) ? dropped[1].str() : "";
            std::smatch part;
            if (std::regex_search(rest, part, gold)) {
                droppedGold += std::stoi(part[1]);
            }
            // A line may name several boxes, so all matches are gone through, while the gold is
            // read once per line.
            for (std::sregex_iterator it(rest.begin(), rest.end(), box), end; it != end; ++it) {
                ++boxes[(*it)[1]];
            }
            // "NAME (SQUARE) what it did; NAME (SQUARE) ...; drops ..."
            const std::string targets = match[3].str().substr(0, match[3].str().find("; drops "));
            // Splits the targets at "; ". With none left, npos is cut to the length and begin
            // lands two past it: at length 30, end is 30 and begin 32, which ends the loop.
            for (std::size_t begin = 0; begin <= targets.size();) {
                const std::size_t end = std::min(targets.find("; ", begin), targets.size());
                const std::string target = targets.substr(begin, end - begin);
                if (target.find(", defeated") != std::string::npos || target.find(" defeated") != std::string::npos) {
                    // Cuts the name off before its square, so both "スライム" count under one name and
                    // reach 2.
                    ++defeated[target.substr(0, target.find(" ("))];
                }
                begin = end + 2;
            }
        } else {
            // Fails on a line that fits none of the forms, so a new kind of trace line has to be
            // added above.
            ADD_FAILURE() << "a line a person cannot place: " << line;
        }
    }
    EXPECT_EQ(results, (std::vector<std::string>{"wave 1 of 2 won", "wave 2 of 2 won: the quest is won"}));
    // Reading a missing name from the map gives 0, so an enemy that never fell fails the
    // comparison.
    EXPECT_EQ(defeated["スライム"], 2) << "each enemy is seen falling once";
    EXPECT_EQ(defeated["ゴーレム"], 1);
    // The gold added up from the text must equal the model's total; an action line left out or
    // written twice would break this.
    EXPECT_EQ(droppedGold, m_battle->getDropGold());
    EXPECT_EQ(boxes["bronze"], m_battle->getDropItemBronzeCnt());
    EXPECT_EQ(boxes["silver"], m_battle->getDropItemSilverCnt());
    EXPECT_EQ(boxes["gold"], m_battle->getDropItemGoldCnt());
    EXPECT_GT(droppedGold, 0) << "the enemies dropped gold";
}

} // namespace
