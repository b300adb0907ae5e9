#include "RuleSetBattleStage.h"
#include "support/GameServerData.h"

#include "api/requests/HttpJsonNewQuestResultSetting.h"
#include "battle/scene/QuestBattleExeSkillChainScene.h"
#include "battle/script/ChainResultLogSummary.h"
#include "battle/script/LuaBattleManager.h"
#include "story/StoryScene.h"

#include <string>
#include <vector>

namespace {

using velkaris::QuestNormalBattleScene;
using velkaris::QuestWaveModel;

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
    void SetUp() override
    {
        RuleSetBattleStage::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        setUpQuest("battle", false);
    }
};

TEST_F(QuestNormalBattleSceneRoadTest, TheQuestIsPlayedFromItsFirstWaveToTheWinStory)
{
    ASSERT_NE(openBattle(), nullptr);
    QuestNormalBattleScene* firstWave = battleScreen();
    int turns = 0;
    QuestNormalBattleScene* secondWave = nullptr;
    // Each screen is played until its wave ends; the next wave's screen
    // takes over by itself.
    for (int guard = 0; guard < 4000 && screenOf<velkaris::StoryScene>() == nullptr; ++guard) {
        QuestNormalBattleScene* screen = battleScreen();
        ASSERT_NE(screen, nullptr) << "a battle screen until the win (state "
                                   << m_battle->getCurrentQuestWaveModel()->getWaveBattleState() << ")";
        if (screen != firstWave) {
            secondWave = screen;
        }
        QuestWaveModel* current = m_battle->getCurrentQuestWaveModel();
        ASSERT_NE(current->getWaveBattleState(), QuestWaveModel::QUEST_LOST);
        ASSERT_NE(current->getWaveBattleState(), QuestWaveModel::SCRIPT_ERROR)
            << velkaris::LuaBattleManager::getInstance()->getLuaErrorMessage();
        if (current->getWaveBattleState() == QuestWaveModel::SELF_MOVE &&
            !screen->getQuestCardSelfModel()->isOperateAll()) {
            ASSERT_LT(++turns, 40) << "the battle should be won in a few turns";
            playTurn(screen);
        }
        runFor(0.1);
    }
    ASSERT_NE(screenOf<velkaris::StoryScene>(), nullptr) << "the win story";
    ASSERT_NE(secondWave, nullptr) << "the second wave had its own screen";
    EXPECT_EQ(m_battle->getWaveResult(1), 1);
    EXPECT_EQ(m_battle->getWaveResult(2), 1);
    EXPECT_EQ(m_battle->getWaveResult(3), 2);
    EXPECT_EQ(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr);
    EXPECT_GT(m_battle->getDropGold() + m_battle->getDropItemBronzeCnt(), 0) << "the enemies dropped something";
    runFor(0.6);
    EXPECT_TRUE(logged("StorySceneForWinBattleInputDto: QuestBattleUserResultScene is missing"));

    // The result pages are another branch's: the skill chain page, last of
    // them, lists what the battle's chains left.
    velkaris::HttpDataNewQuestResultSettingNormalResponse result;
    result.init(dataText("api/newquest/result_setting.json"));
    eng::Director::getInstance()->replaceScene(
        velkaris::QuestBattleExeSkillChainScene::createScene(&m_webView, m_input, m_battle, &result));
    screentest::frame();
    velkaris::QuestBattleExeSkillChainScene* chains = screenOf<velkaris::QuestBattleExeSkillChainScene>();
    ASSERT_NE(chains, nullptr);
    ASSERT_TRUE(pumpUntil([chains] { return chains->isReady(); }));
    for (int page = 0; page <= chains->getPageCount(); ++page) {
        screentest::tap(eng::Vec2(320.0f, 600.0f));
        runFor(0.4);
    }
    EXPECT_TRUE(logged("QuestBattleExeSkillChainScene: QuestMapScene is missing"));
    battleReleasedByTheGame();
}

} // namespace
