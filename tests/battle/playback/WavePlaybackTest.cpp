#include "PlaybackStage.h"

#include "battle/log/EnemyMoveLogSummary.h"
#include "battle/model/QuestBattlePlayback.h"
#include "battle/model/QuestBattleScriptBridge.h"
#include "battle/model/QuestWaveModel.h"
#include "battle/playback/QuestAnimationModel.h"
#include "battle/playback/QuestBattleAnimationPlayback.h"
#include "platform/engine/files/FileUtils.h"

#include <fstream>

namespace {

using velkaris::QuestWaveModel;

// The battle scripts of a one-wave quest: the player's card hits the enemy
// card with the given action (the scripts also take its HP); every other
// step has nothing to report.
class OneHitScripts : public velkaris::QuestBattleScriptBridge {
public:
    std::function<velkaris::VarEffectEndCharacterLogSummary*()> varEffectEnd;
    std::function<velkaris::ActionCharacterLogSummary*()> selfAction;
    std::function<velkaris::ActionCharacterLogSummary*()> enemyAction;
    std::function<velkaris::TurnBehindLogSummary*()> turnBehind;
    std::function<velkaris::LineNarrationLogSummary*()> narration;
    velkaris::EnemyMoveLogSummary moves;

    velkaris::VarEffectEndCharacterLogSummary* createVarEffectEndAiLogSelfAction() override { return varEffectEnd(); }
    velkaris::VarEffectEndCharacterLogSummary* createVarEffectEndAiLogEnemyAction() override { return varEffectEnd(); }
    velkaris::ActionCharacterLogSummary* createAiLogSelfAction(int, bool) override { return selfAction(); }
    velkaris::ActionCharacterLogSummary* createAiLogSelfActionTutorial() override { return selfAction(); }
    velkaris::ActionCharacterLogSummary* createAiLogEnemyAction(int, bool, bool) override { return enemyAction(); }
    velkaris::EnemyMoveLogSummary* createAiLogEnemyMove() override { return &moves; }
    velkaris::EnemyMoveLogSummary* createAiLogEnemyMoveTutorial() override { return &moves; }
    velkaris::TurnBehindLogSummary* createTurnBehindAiLogSelfAction() override { return turnBehind(); }
    velkaris::TurnBehindLogSummary* createTurnBehindAiLogEnemyAction() override { return turnBehind(); }
    velkaris::LineNarrationLogSummary* createNarrationLogEnemyAction() override { return narration(); }
};

class WavePlaybackTest : public PlaybackStage {
protected:
    void SetUp() override
    {
        PlaybackStage::SetUp();
        m_attacker = addCard(m_self, velkaris::QuestCardSprite::SIDE_TYPE_SELF, 28);
        m_defender = addCard(m_enemy, velkaris::QuestCardSprite::SIDE_TYPE_ENEMY, 8);
        m_scripts.varEffectEnd = [this]() { return newVarEffectEndSummary(); };
        m_scripts.enemyAction = [this]() { return newActionSummary(); };
        m_scripts.turnBehind = [this]() { return newTurnBehindSummary(); };
        m_scripts.narration = [this]() { return newNarration(); };
        velkaris::QuestBattleScriptBridge::setInstance(&m_scripts);
        // The battle scene's one line.
        velkaris::QuestBattlePlayback::setInstance(velkaris::QuestBattleAnimationPlayback::getInstance());

        m_wave = QuestWaveModel::create();
        m_wave->setLayer(m_layer);
        m_wave->setQuestMassModel(m_grid);
        m_wave->setQuestCardSelfModel(m_self);
        m_wave->setQuestCardEnemyModel(m_enemy);
        m_wave->setQuestBattleModelDelegate(m_battle);
        m_wave->setWaveNo(1);
        m_wave->setLastWave(true);
        m_battle->addQuestWaveModel(m_wave);
        m_layer->addChild(m_wave);
    }

    void TearDown() override
    {
        velkaris::QuestBattlePlayback::setInstance(nullptr);
        velkaris::QuestBattleScriptBridge::setInstance(nullptr);
        PlaybackStage::TearDown();
    }

    // The player's action: the hit the scripts logged, the HP they took.
    void hitWith(const ActionEntry& entry)
    {
        m_scripts.selfAction = [this, entry]() {
            velkaris::ActionCharacterLogSummary* summary = newActionSummary();
            addAction(summary, entry);
            m_defender->attacked(1000);
            return summary;
        };
    }

    static ActionEntry killingBlow()
    {
        ActionEntry entry;
        entry.spriteId = 100;
        entry.skillName = "Fire";
        entry.range = {8};
        TargetEntry target;
        target.spriteId = 200;
        target.damageValue = 999;
        target.removeFlag = 1;
        target.dropItemStatus = 3;
        entry.targets.push_back(target);
        return entry;
    }

    // Runs the wave, ending the player's moves when it waits for them, until
    // it rests in state; the times at which it entered each state.
    std::map<int, double> runWaveUntil(int state, double limit = 40.0)
    {
        std::map<int, double> entered;
        const double begin = now();
        m_wave->executeUpdate(false);
        while (m_wave->getWaveBattleState() != state && now() - begin < limit) {
            entered.emplace(m_wave->getWaveBattleState(), now() - begin);
            if (m_wave->isOperation()) {
                m_self->endOperateAll();
            }
            frame();
            m_wave->buffUpdate(1.0f / 60.0f);
        }
        entered.emplace(m_wave->getWaveBattleState(), now() - begin);
        return entered;
    }

    OneHitScripts m_scripts;
    QuestWaveModel* m_wave = nullptr;
    velkaris::QuestCardSprite* m_attacker = nullptr;
    velkaris::QuestCardSprite* m_defender = nullptr;
};

TEST_F(WavePlaybackTest, TheWaveWaitsForEachPlaybackAndWinsTheQuestWhenTheLastEnemyFalls)
{
    hitWith(killingBlow());
    const std::map<int, double> entered = runWaveUntil(QuestWaveModel::QUEST_WON);
    ASSERT_EQ(m_wave->getWaveBattleState(), QuestWaveModel::QUEST_WON);
    // The last-battle banner (2 s), the phase banner (1.5 s), then the moves.
    EXPECT_NEAR(entered.at(QuestWaveModel::SELF_BANNER), 2.0, 0.25);
    EXPECT_NEAR(entered.at(QuestWaveModel::SELF_MOVE) - entered.at(QuestWaveModel::SELF_BANNER), 1.5, 0.25);
    // The plate, the flash, the hit's short wait, the value and the gold
    // box's flight all end before the clear: the box was counted and the
    // enemy died on its HP bar.
    EXPECT_NEAR(entered.at(QuestWaveModel::WAVE_CLEAR) - entered.at(QuestWaveModel::SELF_ACTION),
                1.05 + 0.2 + 0.2 + 0.5 + 1.8, 0.25);
    EXPECT_EQ(m_battle->getDropItemGoldCnt(), 1);
    EXPECT_TRUE(m_defender->isDead());
    // The quest clear banner (3 s) before the quest is won.
    EXPECT_NEAR(entered.at(QuestWaveModel::QUEST_WON) - entered.at(QuestWaveModel::WAVE_CLEAR), 3.0, 0.25);
    EXPECT_TRUE(played("se/quest_clear_jingle"));
}

TEST_F(WavePlaybackTest, WithoutAnyOfItsDataFilesTheBattleStillRunsToItsEnd)
{
    ActionEntry entry = killingBlow();
    // Effects of every kind, none of which can be found.
    entry.positionType = 2;
    entry.kind[0] = 3;
    entry.plistFile[0] = "battle_skill";
    entry.plistDir[0] = "fire/start";
    entry.kind[1] = 1;
    entry.plistDir[1] = "effects/plist/skill/";
    entry.plistFile[1] = "fire";
    entry.kind[2] = 2;
    entry.plistDir[2] = "effects/plist/skill/";
    entry.plistFile[2] = "fire";
    entry.targets[0].effects = newStartEffects({{"battle_var_effect", "attack_up/attack_up"}});
    hitWith(entry);
    withoutResources();
    const std::map<int, double> entered = runWaveUntil(QuestWaveModel::QUEST_WON);
    ASSERT_EQ(m_wave->getWaveBattleState(), QuestWaveModel::QUEST_WON);
    // No banner to wait for; the action's short waits and the box's flight.
    EXPECT_LT(entered.at(QuestWaveModel::SELF_MOVE), 1.0);
    EXPECT_LT(entered.at(QuestWaveModel::QUEST_WON) - entered.at(QuestWaveModel::WAVE_CLEAR), 0.25);
    EXPECT_EQ(m_battle->getDropItemGoldCnt(), 1);
    EXPECT_TRUE(m_defender->isDead());
}

TEST_F(WavePlaybackTest, AnActionThatDoesNotEndIsLeftAfterNineSeconds)
{
    // A hit effect of 20 s: the value waits for its end.
    const std::string folder = temporaryFolder();
    std::filesystem::create_directories(folder + "effects/ssbp/long_hit");
    std::ofstream(folder + "effects/ssbp/long_hit/long_hit.ssbp") << R"({"format": "velkaris-effect", "version": 1,
               "animations": [{"name": "long/hit", "frames": 600, "fps": 30}]})";
    eng::FileUtils::getInstance()->setSearchPaths({folder});
    ActionEntry entry = killingBlow();
    entry.kind[2] = 3;
    entry.ssbsFileName3 = "long_hit";
    entry.ssbsAnimeName3 = "long/hit";
    hitWith(entry);
    const std::map<int, double> entered = runWaveUntil(QuestWaveModel::SELF_VAR_EFFECT_START, 30.0);
    ASSERT_EQ(m_wave->getWaveBattleState(), QuestWaveModel::SELF_VAR_EFFECT_START);
    EXPECT_NEAR(entered.at(QuestWaveModel::SELF_VAR_EFFECT_START) - entered.at(QuestWaveModel::SELF_ACTION), 9.0, 0.25);
    EXPECT_FALSE(velkaris::QuestAnimationModel::getInstance()->isAnimationFinished());
    // The enemy has not fallen yet: its turn comes next.
    EXPECT_FALSE(m_defender->isDead());
    runWaveUntil(QuestWaveModel::ENEMY_VAR_EFFECT_END, 5.0);
    EXPECT_EQ(m_wave->getWaveBattleState(), QuestWaveModel::ENEMY_VAR_EFFECT_END);
}

} // namespace
