/*
 * Sets wave states by hand, or makes a battle script fail, and checks what the running battle
 * screen does when it next polls its wave. A won wave leads to a new battle screen, the last win
 * to the story, a defeat to the recovery screen, and a script error to a dialog with one written
 * record. The tests share the stage's battle model and input, which have to be made before the
 * screen is opened. Time passes only while frames are run, so a state set by a test shows its
 * effect after the next run of frames.
 */
#include "BattleSceneStage.h"

#include "app/S2logSendScene.h"
#include "battle/model/QuestCardCloneDto.h"
#include "battle/scene/QuestBattleRecoveryConfirmScene.h"
#include "battle/scene/SkillClassErrorDialogLayer.h"
#include "common/util/StringUtils.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/ui/Helper.h"
#include "quest/QuestBattleUserResultScene.h"
#include "platform/ui/Text.h"
#include "store/S2logModel.h"
#include "story/StoryScene.h"
#include "story/StorySceneForWinBattleInputDto.h"

#include <filesystem>
#include <string>

namespace {

using velkaris::QuestCardSprite;
using velkaris::QuestNormalBattleScene;
using velkaris::QuestWaveModel;

std::string recordValue(const eng::Dictionary* record, const std::string& key)
{
    const eng::String* value = record != nullptr ? record->valueForKey(key) : nullptr;
    return value != nullptr ? value->getCString() : "<none>";
}

class QuestNormalBattleScenePollTest : public BattleSceneStage {
protected:
    // The usual battle whose script fails; its screen once the wave has
    // ended with the error and had a few more frames, null before that.
    QuestNormalBattleScene* runToTheScriptError()
    {
        makeUsualBattle();
        // The failure is set up before the screen opens, so it is in place by the time the wave
        // runs its scripts.
        failScript("createVarEffectEndAiLogSelfAction");
        QuestNormalBattleScene* screen = openBattle();
        // The state is waited for only if the screen opened. ADD_FAILURE is used because the
        // ASSERT macros need a void function; callers check for null and stop.
        if (screen == nullptr || !runUntilState(QuestWaveModel::SCRIPT_ERROR)) {
            ADD_FAILURE() << "no script error";
            return nullptr;
        }
        // The wave reaches SCRIPT_ERROR first and the screen reacts in later frames; the dialog
        // and the record are looked for after these.
        runFor(0.25);
        return screen;
    }
};

TEST_F(QuestNormalBattleScenePollTest, AWonWaveOpensTheNextWavesScreenWithTheCardsCarried)
{
    makeUsualBattle(2);
    QuestNormalBattleScene* first = openBattle();
    ASSERT_NE(first, nullptr);
    runFor(0.2);
    velkaris::QuestCardModel* own = first->getQuestCardSelfModel();
    // The checks below expect 40 HP here and 600 for enemy 201: 1000 - 960 and 1000 - 400. The
    // values differ from full HP, so a fresh card could not pass for a carried one.
    own->getQuestCardSpriteWithSpriteId(100)->attacked(960);
    own->getQuestCardSpriteWithSpriteId(101)->instantDeath();
    first->getQuestCardEnemyModel()->getQuestCardSpriteWithSpriteId(201)->attacked(400);
    // The win is set, not played, which leaves the HP values exactly as dealt above.
    wave(1)->setWaveBattleState(QuestWaveModel::WAVE_WON);
    runFor(0.3);

    // The screen has to be asked for again, since the battle moved to another one. From here on
    // the old pointer is compared but not used.
    QuestNormalBattleScene* second = battleScreen();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(m_battle->getCurrentQuestWaveNo(), 2);
    EXPECT_EQ(second->getWaveModel(), wave(2));
    EXPECT_FALSE(second->isResume());
    EXPECT_EQ(second->getInputDto(), m_input);
    EXPECT_EQ(second->getSceneDelegate(), &m_webView);
    // One clone per card of both sides, as they stood.
    for (int spriteId : {100, 101, 102, 103}) {
        EXPECT_NE(m_battle->getPreserveQuestCardCloneSelfDto(spriteId), nullptr) << spriteId;
    }
    EXPECT_EQ(m_battle->getPreserveQuestCardCloneSelfDto(100)->getCurHpValue(), 40);
    // A dead card is cloned too, with alive state 0, which is how it enters the next wave still
    // dead.
    EXPECT_EQ(m_battle->getPreserveQuestCardCloneSelfDto(101)->getAliveState(), 0);
    EXPECT_EQ(m_battle->getPreserveQuestCardCloneEnemyDto(201)->getCurHpValue(), 600);
    // The next screen takes the own side's clones; its enemies are new.
    EXPECT_EQ(second->getQuestCardSelfModel()->getQuestCardSpriteWithSpriteId(100)->getCurHpValue(), 40);
    EXPECT_TRUE(second->getQuestCardSelfModel()->getQuestCardSpriteWithSpriteId(101)->isDead());
    // The first wave had an enemy 201 beside others; a single enemy here shows that the enemy
    // clones were not put into wave 2.
    EXPECT_EQ(second->getQuestCardEnemyModel()->getQuestCardSpriteCnt(), 1);
    // One run for the first wave and one for the second.
    EXPECT_EQ(scriptNumber("MAIN_CALLS"), 2) << "main runs again for the wave";
    // Between waves the Lua state stays open, while the last win closes it.
    EXPECT_NE(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr);
    // Handled once.
    runFor(0.5);
    // Handling the same win twice would show as another screen or a wave number beyond 2.
    EXPECT_EQ(battleScreen(), second);
    EXPECT_EQ(m_battle->getCurrentQuestWaveNo(), 2);
}

TEST_F(QuestNormalBattleScenePollTest, TheLastWaveWonGoesThroughTheWinStory)
{
    makeUsualBattle();
    ASSERT_NE(openBattle(), nullptr);
    runFor(0.2);
    // The battle has one wave here, so its win is set as QUEST_WON and not as WAVE_WON.
    wave(1)->setWaveBattleState(QuestWaveModel::QUEST_WON);
    runFor(0.25);
    velkaris::StoryScene* story = screenOf<velkaris::StoryScene>();
    ASSERT_NE(story, nullptr);
    // The story screen holds its input under a general type; the cast shows that it got the kind
    // that carries the battle on to the result pages.
    auto* handOver = dynamic_cast<velkaris::StorySceneForWinBattleInputDto*>(story->getInputDto());
    ASSERT_NE(handOver, nullptr);
    EXPECT_EQ(handOver->getBattleInput(), m_input);
    EXPECT_EQ(handOver->getBattleModel(), m_battle);
    EXPECT_EQ(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr) << "closed at the win";
    EXPECT_NE(m_battle->getPreserveQuestCardCloneSelfDto(100), nullptr);
    // No win story: on at once to the first result page.
    runFor(0.6);
    EXPECT_NE(screenOf<velkaris::QuestBattleUserResultScene>(), nullptr);
}

TEST_F(QuestNormalBattleScenePollTest, ADefeatOpensTheDefeatScreenWithTheScriptsStillOpen)
{
    makeUsualBattle();
    ASSERT_NE(openBattle(), nullptr);
    runFor(0.2);
    // A paused wave is not polled.
    wave(1)->executePause();
    // Set after the pause, so no poll can see the defeat while the wave is still running.
    wave(1)->setWaveBattleState(QuestWaveModel::QUEST_LOST);
    runFor(0.5);
    // Half a second with QUEST_LOST set has changed nothing; the same state takes effect once the
    // pause is cleared.
    ASSERT_NE(battleScreen(), nullptr);
    wave(1)->clearPause();
    runFor(0.25);
    velkaris::QuestBattleRecoveryConfirmScene* defeat = screenOf<velkaris::QuestBattleRecoveryConfirmScene>();
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(defeat->getBattleModel(), m_battle);
    EXPECT_EQ(defeat->getBattleInput(), m_input);
    EXPECT_NE(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr);
    EXPECT_NE(m_battle->getPreserveQuestCardCloneEnemyDto(200), nullptr) << "kept for a revival";
    // Requests may still be on their way, so the client is waited for before they are counted.
    ASSERT_TRUE(waitForClient());
    EXPECT_EQ(server().getRecords("newquest/recovery_item_confirm").size(), 1u);
}

TEST_F(QuestNormalBattleScenePollTest, AScriptErrorWritesOneRecordAndEndsOnTheRecordUpload)
{
    QuestNormalBattleScene* screen = runToTheScriptError();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr);

    // The record's name carries the second it was written in: read the one file there is.
    const std::vector<std::string> files =
        eng::FileUtils::getInstance()->listFiles(velkaris::S2logModel::getS2logDirPath());
    // Has to stop the test when it fails, because files[0] is read next.
    ASSERT_EQ(files.size(), 1u);
    // The names come without their directory, and the directory path ends with its separator, so
    // joining the two is enough.
    const std::string path = velkaris::S2logModel::getS2logDirPath() + files[0];
    eng::Dictionary* record = velkaris::S2logModel::loadS2Log(path);
    ASSERT_NE(record, nullptr) << path;
    EXPECT_EQ(recordValue(record, "type"), "1");
    EXPECT_EQ(recordValue(record, "log_level"), "3");
    // Builds the path anew from the time stored inside the record and compares it with the file
    // found.
    EXPECT_EQ(velkaris::S2logModel::getS2logFullPath(recordValue(record, "local_time"), 0, 0, 0), path)
        << "named after the time it holds";
    // rfind with position 0 is a prefix test; the text after the colon comes from the script error
    // itself and is left open.
    EXPECT_EQ(recordValue(record, "message1").rfind("Lua Execute Error createVarEffectEndAiLogSelfAction:", 0), 0u);
    EXPECT_EQ(recordValue(record, "message2"), "");
    EXPECT_EQ(recordValue(record, "quest_id"), "1");
    EXPECT_EQ(recordValue(record, "wave_no"), "1");
    int records = 0;
    for (const auto& entry : std::filesystem::directory_iterator(velkaris::S2logModel::getS2logDirPath())) {
        records += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(records, 1);

    // Goes through all children without stopping at the first match, so a second dialog opened by
    // a later poll would be counted.
    int dialogs = 0;
    velkaris::SkillClassErrorDialogLayer* dialog = nullptr;
    for (eng::Node* child : screen->getChildren()) {
        if (auto* found = dynamic_cast<velkaris::SkillClassErrorDialogLayer*>(child)) {
            dialog = found;
            ++dialogs;
        }
    }
    ASSERT_EQ(dialogs, 1);
    EXPECT_EQ(dialog->getLocalZOrder(), 58);
    auto* label = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByName(dialog, "label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "ご不便おかけして申し訳ありません\nエラーが発生しましたのでバトルを終了します");

    screentest::tapWidget(dialog, "button1");
    runFor(0.1);
    velkaris::S2logSendScene* upload = screenOf<velkaris::S2logSendScene>();
    ASSERT_NE(upload, nullptr);
    EXPECT_EQ(upload->getKanvoSceneDelegate(), &m_webView);
    // The battle ended with the dialog: its waves, grids and input are gone.
    EXPECT_EQ(m_battle->getMaxWaveNo(), 0);
    EXPECT_EQ(m_battle->getQuestMassModel(), nullptr);
    // Comes after the last look at m_battle in this test.
    battleReleasedByTheGame();
}

// The trace: the wave ends with the script's error, its first line only;
// then the record it wrote goes up with the upload screen.
TEST_F(QuestNormalBattleScenePollTest, TheTraceEndsTheWaveWithTheScriptErrorAndCountsItsRecord)
{
    QuestNormalBattleScene* screen = runToTheScriptError();
    ASSERT_NE(screen, nullptr);
    const std::vector<std::string> battle = eng::Trace::getInstance()->getTexts("battle");
    // One line for the wave's start and one for its end; a repeated handling of the error would
    // add a third.
    ASSERT_EQ(battle.size(), 2u);
    EXPECT_EQ(battle[0].rfind("wave 1 of 1: ", 0), 0u) << battle[0];
    const std::string prefix =
        "wave 1 of 1 ended by a script error: Lua Execute Error createVarEffectEndAiLogSelfAction:";
    EXPECT_EQ(battle[1].rfind(prefix, 0), 0u) << battle[1];
    EXPECT_EQ(battle[1].find('\n'), std::string::npos) << "one line";

    velkaris::SkillClassErrorDialogLayer* dialog = nullptr;
    for (eng::Node* child : screen->getChildren()) {
        // Keeps the first dialog found and skips the cast for the children after it.
        dialog = dialog != nullptr ? dialog : dynamic_cast<velkaris::SkillClassErrorDialogLayer*>(child);
    }
    ASSERT_NE(dialog, nullptr);
    screentest::tapWidget(dialog, "button1");
    battleReleasedByTheGame();
    // The upload is answered some frames later, so the trace line is waited for before its text is
    // compared.
    ASSERT_TRUE(pumpUntil([] { return !eng::Trace::getInstance()->getTexts("records").empty(); }));
    EXPECT_EQ(eng::Trace::getInstance()->getTexts("records"), std::vector<std::string>{"1 battle record sent"});
    ASSERT_TRUE(waitForClient());
}

} // namespace
