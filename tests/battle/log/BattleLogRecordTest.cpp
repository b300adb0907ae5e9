/*
 * Checks the battle log containers, which take records through long positional argument lists and
 * hand them back by index. The tests pass recognisable values and read them through the getters,
 * so that swapped or dropped arguments show up. Two operations that work across records are
 * covered as well: writing one file per target of an action, and marking the first fall of each
 * card. The containers do not free their records, and records do not free the summaries they point
 * to, so the tests delete both by hand. The fixture sends the written files to a temporary folder.
 */
#include "battle/log/ActionCharacterLogSummary.h"
#include "battle/log/ChainImageLogSummary.h"
#include "battle/log/ChainResultLogSummary.h"
#include "battle/log/ChainSkillResultLogSummary.h"
#include "battle/log/EnemyMoveLogSummary.h"
#include "battle/log/LineNarrationLogSummary.h"
#include "battle/log/TargetCharacterLogSummary.h"
#include "battle/log/TurnBehindCharacterLogSummary.h"
#include "battle/log/TurnBehindLogSummary.h"
#include "battle/log/VarEffectEndCharacterLogSummary.h"
#include "battle/log/VarEffectEndSkillLogSummary.h"
#include "battle/log/VarEffectStartSkillLogSummary.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/String.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/files/KeyValueStore.h"
#include "platform/engine/scheduling/Clock.h"
#include "store/S2logModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace velkaris;

// Records are the bridge's to release; the tests free theirs.
template <typename Summary, typename Count, typename Get>
void freeRecords(Summary* summary, Count count, Get get)
{
    // Count and get are pointers to member functions, so one template serves the different summary
    // types. The loop needs a count that stays the same while records are deleted. Afterwards the
    // summary still holds the old pointers, so its records must not be read again.
    for (int i = 0; i < (summary->*count)(); ++i) {
        delete (summary->*get)(i);
    }
}

void addTarget(TargetCharacterLogSummary* targets, int spriteId, int curHpValue, int removeFlag = 0)
{
    // Three of the 35 arguments vary: sprite id, HP and remove flag. The HP is passed twice, as
    // the current value and as the value after the hit, and 120 is the damage that the file test
    // reads back.
    targets->addTargetCharacterLog(spriteId, 1, 2, 13, 30100, 5, 3, 40, 300, curHpValue, 1, 0, 0, 0, 300, curHpValue,
                                   1, 120, 1, 255, 0, 0, 1, 0, 1, 0, 255, 0, 0, 0, 0, 0, 0.0f, removeFlag, nullptr);
}

// An action of sprite 101 with every other argument set.
void addAction(ActionCharacterLogSummary* actions, int skip, TargetCharacterLogSummary* targets,
               ChainImageLogSummary* chain = nullptr)
{
    // With skip 0 the call writes the battle record files at once, so the targets must already be
    // filled in; with 1 it writes none. The action keeps the pointer to the targets, which
    // therefore have to live as long as the action is used.
    actions->addActionCharacterLog(skip, 101, 1, 4, 18, "img/", "101.png", 2, "炎の剣", 12, 3, "SkillTurnFire", 30100,
                                   5, 1, 3, 250, 2, "se/slash", 2, 3, 1, 2, "se/1", "se/2", "se/3", "start/anime",
                                   "battle_skill", "travel/anime", "battle_skill", "battle_skill", "hit/anime", "ssbs1",
                                   "anime1", "ssbs2", "anime2", "ssbs3", "anime3", 7, 4, {13, 12, 14}, "plist/",
                                   "skill", 1.5f, 0.5f, "炎", "の", "剣", 0, targets, chain);
}

// Gives each test an empty writable folder, so the record files it lists are its own, and puts the
// previous path back afterwards. The log is cleared too, because some tests look for destructor
// messages in it.
class BattleLogRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/velkaris-battle-log-XXXXXX";
        // mkdtemp fills in the X characters of the array and creates the folder; on failure the
        // test ends before the shared path is changed.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = std::string(pattern) + "/";
        m_previousWritablePath = eng::FileUtils::getInstance()->getWritablePath();
        eng::FileUtils::getInstance()->setWritablePath(m_folder);
        // The store is a shared instance. Purging it after the path change and before the cache
        // starts makes the next use build a new one, which then works in this test's folder.
        eng::KeyValueStore::purgeInstance();
        corvane::SingletonCommonCache::getInstance()->init();
        eng::Log::getInstance()->clear();
    }

    void TearDown() override
    {
        // The records written went through autoreleased dictionaries.
        eng::AutoreleasePool::getInstance()->clear();
        // The store goes before its folder does, so no instance is left behind that still refers
        // to a deleted place.
        eng::KeyValueStore::purgeInstance();
        eng::FileUtils::getInstance()->removeDirectory(m_folder);
        eng::FileUtils::getInstance()->setWritablePath(m_previousWritablePath);
    }

    static std::vector<std::string> records()
    {
        std::vector<std::string> names = eng::FileUtils::getInstance()->listFiles(S2logModel::getS2logDirPath());
        // Sorted so that the comparisons do not depend on the order in which the folder is listed.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string m_folder;
    std::string m_previousWritablePath;
};

TEST_F(BattleLogRecordTest, AnActionTakesEveryArgumentInOrder)
{
    // The summary may live on the stack because nothing else deletes it, while the records it
    // creates are on the heap and are freed one by one at the end.
    ActionCharacterLogSummary actions;
    EXPECT_EQ(actions.getQuestBattleModelDelegate(), nullptr) << "until the wave model sets it";
    TargetCharacterLogSummary* targets = TargetCharacterLogSummary::create();
    ChainImageLogSummary* chain = ChainImageLogSummary::create();
    // Skip is 1 here, which is why the list of written files must still be empty at the end of the
    // test.
    addAction(&actions, 1, targets, chain);
    ASSERT_EQ(actions.getActionCharacterLogListCount(), 1);
    const ActionCharacterLog* log = actions.getActionCharacterLog(0);
    // The getters below follow the order of the arguments in addAction, so a failing line points
    // to the place in the call where things went wrong.
    EXPECT_EQ(log->getSpriteId(), 101);
    EXPECT_EQ(log->getSideType(), 1);
    EXPECT_EQ(log->getTargetGroupId(), 4);
    EXPECT_EQ(log->getMassNo(), 18);
    EXPECT_EQ(log->getImgPath(), "img/");
    EXPECT_EQ(log->getImgFile(), "101.png");
    EXPECT_EQ(log->getAttackSortCnt(), 2);
    EXPECT_EQ(log->getSkillName(), "炎の剣");
    EXPECT_EQ(log->getQuestId(), 12);
    EXPECT_EQ(log->getWaveNo(), 3);
    EXPECT_EQ(log->getSkillClass(), "SkillTurnFire");
    EXPECT_EQ(log->getCardId(), 30100);
    EXPECT_EQ(log->getCardLevel(), 5);
    EXPECT_EQ(log->getCardMoveType(), 1);
    EXPECT_EQ(log->getCardAttribute(), 3);
    EXPECT_EQ(log->getAttackValue(), 250);
    EXPECT_EQ(log->getAttackRangeType(), 2);
    EXPECT_EQ(log->getSePath(), "se/slash");
    EXPECT_EQ(log->getSkillPlayPositionType(), 2);
    EXPECT_EQ(log->getSkillPlistType1(), 3);
    EXPECT_EQ(log->getSkillPlistType2(), 1);
    EXPECT_EQ(log->getSkillPlistType3(), 2);
    EXPECT_EQ(log->getSePath1(), "se/1");
    EXPECT_EQ(log->getSePath2(), "se/2");
    EXPECT_EQ(log->getSePath3(), "se/3");
    EXPECT_EQ(log->getSkillPlistDir1(), "start/anime");
    EXPECT_EQ(log->getSkillPlistFile1(), "battle_skill");
    EXPECT_EQ(log->getSkillPlistDir2(), "travel/anime");
    EXPECT_EQ(log->getSkillPlistFile2(), "battle_skill");
    // In the third pair the values stand the other way round than in the first two: battle_skill
    // is the directory and hit/anime the file. The record keeps them as passed and does not put
    // them in order.
    EXPECT_EQ(log->getSkillPlistDir3(), "battle_skill");
    EXPECT_EQ(log->getSkillPlistFile3(), "hit/anime");
    EXPECT_EQ(log->getSkillSsbsFileName1(), "ssbs1");
    EXPECT_EQ(log->getSkillSsbsAnimeName1(), "anime1");
    EXPECT_EQ(log->getSkillSsbsFileName2(), "ssbs2");
    EXPECT_EQ(log->getSkillSsbsAnimeName2(), "anime2");
    EXPECT_EQ(log->getSkillSsbsFileName3(), "ssbs3");
    EXPECT_EQ(log->getSkillSsbsAnimeName3(), "anime3");
    // This value has no argument in the call; the record supplies the 1 itself.
    EXPECT_EQ(log->getSkillSsbsPlayCnt3(), 1) << "always";
    EXPECT_EQ(log->getAttackType(), 7);
    EXPECT_EQ(log->getSkillLevel(), 4);
    // The list keeps the given order 13, 12, 14 and is not sorted. The extra parentheses stop the
    // macro from splitting the braces at their commas.
    EXPECT_EQ(log->getAttackRangeList(), (std::vector<int>{13, 12, 14}));
    EXPECT_EQ(log->getSkillPlistDir(), "plist/");
    EXPECT_EQ(log->getSkillPlistFile(), "skill");
    EXPECT_FLOAT_EQ(log->getSkillScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(log->getSkillScaleY(), 0.5f);
    EXPECT_EQ(log->getSkillNameTop(), "炎");
    EXPECT_EQ(log->getSkillNameMiddle(), "の");
    EXPECT_EQ(log->getSkillNameLast(), "剣");
    EXPECT_EQ(log->getChainCnt(), 0);
    // The record returns the very objects that were passed in, not copies of them.
    EXPECT_EQ(log->getTargetCharacterLogSummary(), targets);
    EXPECT_EQ(log->getChainImageLogSummary(), chain);
    EXPECT_EQ(actions.getActionCharacterLog(1), nullptr) << "past the end";
    // An index below the range gives null just like one past the end, so a caller can test the
    // result instead of checking the index first.
    EXPECT_EQ(actions.getActionCharacterLog(-1), nullptr);
    EXPECT_TRUE(records().empty()) << "skipped";
    // Deleting the action record does not release the targets or the chain images, so both are
    // deleted separately below.
    freeRecords(&actions, &ActionCharacterLogSummary::getActionCharacterLogListCount,
                &ActionCharacterLogSummary::getActionCharacterLog);
    delete targets;
    delete chain;
    EXPECT_TRUE(eng::Log::getInstance()->contains("ActionCharacterLog destructor"));
}

TEST_F(BattleLogRecordTest, AnActionWritesOneBattleRecordPerTarget)
{
    ActionCharacterLogSummary actions;
    TargetCharacterLogSummary* targets = TargetCharacterLogSummary::create();
    // All three targets are added before the action, because the files are written inside the call
    // that adds it.
    for (int spriteId : {203, 204, 205}) {
        addTarget(targets, spriteId, 40);
    }
    addAction(&actions, 0, targets);
    // Taken from the engine's clock, which also supplies the second in the file names.
    const std::string time = std::to_string(eng::Clock::getInstance()->epochSeconds());
    // After the time come the acting sprite, the target sprite and the target's place in the list:
    // 204 is the second entry and so ends in _101_204_1. The place keeps two hits on the same
    // target in one second from sharing a name.
    EXPECT_EQ(records(),
              (std::vector<std::string>{"s2log_" + time + "_101_203_0.log", "s2log_" + time + "_101_204_1.log",
                                        "s2log_" + time + "_101_205_2.log"}));
    eng::Dictionary* record = S2logModel::loadS2Log(S2logModel::getS2logFullPath(time, 101, 204, 1));
    ASSERT_NE(record, nullptr);
    // The cast gives null for a key that is missing or holds something other than text. "(none)"
    // then sets that case apart from a stored empty text such as message1.
    auto text = [record](const char* key) {
        auto* value = dynamic_cast<eng::String*>(record->objectForKey(key));
        return value != nullptr ? value->getCString() : std::string("(none)");
    };
    EXPECT_EQ(text("type"), "1");
    EXPECT_EQ(text("log_level"), "1");
    EXPECT_EQ(text("message1"), "");
    EXPECT_EQ(text("src_sprite_id"), "101");
    EXPECT_EQ(text("src_skill_class"), "SkillTurnFire");
    EXPECT_EQ(text("target_sprite_id"), "204");
    // Numbers are stored as text too, so the 120 from addTarget comes back as "120".
    EXPECT_EQ(text("damage_value"), "120");
    EXPECT_EQ(text("wave_no"), "3");

    // An action without targets, or whose script gave none, writes nothing.
    TargetCharacterLogSummary* none = TargetCharacterLogSummary::create();
    addAction(&actions, 0, none);
    addAction(&actions, 0, nullptr);
    // Called directly without an action: although targets are there, it has to return without
    // writing.
    ActionCharacterLogSummary::saveS2Log(nullptr, targets);
    // The count is still that of the first action, so none of the three calls above has added a
    // file.
    EXPECT_EQ(records().size(), 3u);
    // Run while an empty and a null target summary are in the list, to show that the pass over the
    // actions gets past both.
    actions.updateRemoveFlag();
    freeRecords(&actions, &ActionCharacterLogSummary::getActionCharacterLogListCount,
                &ActionCharacterLogSummary::getActionCharacterLog);
    freeRecords(targets, &TargetCharacterLogSummary::getTargetCharacterLogListCount,
                &TargetCharacterLogSummary::getTargetCharacterLog);
    delete targets;
    delete none;
}

TEST_F(BattleLogRecordTest, TheRemoveFlagMarksTheFirstFallOfEachCard)
{
    ActionCharacterLogSummary actions;
    std::vector<TargetCharacterLogSummary*> targets;
    // Card 201 falls in the second action and again, after a revival, in the fourth.
    const std::vector<std::vector<int>> hp = {{201, 30, 202, 1}, {201, 0}, {201, 300}, {201, -5, 202, 0}};
    for (const std::vector<int>& entries : hp) {
        targets.push_back(TargetCharacterLogSummary::create());
        // Steps by two because a target takes two numbers; a list of odd length would make
        // entries[i + 1] read past its end.
        for (std::size_t i = 0; i < entries.size(); i += 2) {
            addTarget(targets.back(), entries[i], entries[i + 1]);
        }
        addAction(&actions, 1, targets.back());
    }
    // Added after its action was recorded, and still part of the pass, because the action holds a
    // pointer to this summary and not a copy.
    addTarget(targets[2], 203, 50, 1); // set by the script: never cleared
    // The second round shows that the pass can be repeated: flags set in the first round must
    // neither move to a later action nor disappear.
    for (int round = 0; round < 2; ++round) {
        actions.updateRemoveFlag();
        EXPECT_EQ(targets[0]->getTargetCharacterLog(0)->getRemoveFlag(), 0);
        EXPECT_EQ(targets[0]->getTargetCharacterLog(1)->getRemoveFlag(), 0) << "HP 1 is never flagged";
        // Sprite 201 goes through 30, 0, 300 and -5. Its first fall is the 0 in the second action,
        // so the flag belongs there and the -5 is passed over. Sprite 202 goes from 1 to 0 and is
        // flagged in the fourth action.
        EXPECT_EQ(targets[1]->getTargetCharacterLog(0)->getRemoveFlag(), 1);
        EXPECT_EQ(targets[3]->getTargetCharacterLog(0)->getRemoveFlag(), 0) << "not a second time";
        EXPECT_EQ(targets[3]->getTargetCharacterLog(1)->getRemoveFlag(), 1);
        EXPECT_EQ(targets[2]->getTargetCharacterLog(1)->getRemoveFlag(), 1);
    }
    freeRecords(&actions, &ActionCharacterLogSummary::getActionCharacterLogListCount,
                &ActionCharacterLogSummary::getActionCharacterLog);
    // The loop runs over the targets after the actions have been freed, which works because
    // deleting an action leaves its target summary alone.
    for (TargetCharacterLogSummary* summary : targets) {
        freeRecords(summary, &TargetCharacterLogSummary::getTargetCharacterLogListCount,
                    &TargetCharacterLogSummary::getTargetCharacterLog);
        delete summary;
    }
}

TEST_F(BattleLogRecordTest, ATargetTakesItsThirtyFiveFieldsInOrder)
{
    TargetCharacterLogSummary targets;
    VarEffectStartSkillLogSummary* effects = VarEffectStartSkillLogSummary::create();
    // Each of the first 32 numbers equals its position, so two swapped arguments cannot cancel
    // out. The delay is 0.25 because it is the one fraction, and the remove flag after it is 34.
    targets.addTargetCharacterLog(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                  25, 26, 27, 28, 29, 30, 31, 32, 0.25f, 34, effects);
    const TargetCharacterLog* t = targets.getTargetCharacterLog(0);
    // Listed in the order of the arguments, so the position in this vector stands for the position
    // in the call.
    const std::vector<int> got = {t->getSpriteId(),       t->getTargetGroupId(),   t->getTargetType(),
                                  t->getMassNo(),         t->getCardId(),          t->getCardLevel(),
                                  t->getCardAttribute(),  t->getDefenceValue(),    t->getMaxHpValue(),
                                  t->getCurHpValue(),     t->getDamageFlag(),      t->getRecoveryFlag(),
                                  t->getAvoidFlag(),      t->getInstantDeathFlag(), t->getBeforeHpValue(),
                                  t->getAfterHpValue(),   t->getAttackCnt(),       t->getDamageValue(),
                                  t->getDamageTextType(), t->getDamageColorR(),    t->getDamageColorG(),
                                  t->getDamageColorB(),   t->getDamageType(),      t->getRecoveryValue(),
                                  t->getRecoveryTextType(), t->getRecoveryColorR(), t->getRecoveryColorG(),
                                  t->getRecoveryColorB(), t->getRevivalFlag(),     t->getMassNoAfterBodyBlow(),
                                  t->getDropItemStatus(), t->getDropGold()};
    for (int i = 0; i < 32; ++i) {
        // Index 9, for example, is the current HP and has to be 10. The message counts from 1,
        // like the arguments.
        EXPECT_EQ(got[static_cast<std::size_t>(i)], i + 1) << "field " << i + 1;
    }
    EXPECT_FLOAT_EQ(t->getStartDelayTime(), 0.25f);
    EXPECT_EQ(t->getRemoveFlag(), 34);
    EXPECT_EQ(t->getVarEffectStartSkillLogSummary(), effects);
    EXPECT_EQ(targets.getTargetCharacterLog(1), nullptr);
    delete t;
    // The effects summary is not released by the target record that points to it.
    delete effects;
}

TEST_F(BattleLogRecordTest, AnEnemyMoveKeepsItsTenSquaresZerosIncluded)
{
    // Created on the heap so that it can be deleted inside the test, before its destructor message
    // is looked up.
    auto* moves = new EnemyMoveLogSummary();
    // After the sprite id and the current square come ten squares, of which the first two are
    // filled here.
    moves->addEnemyMoveLog(201, 12, 17, 22, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(moves->getEnemyMoveLogListCount(), 1);
    EnemyMoveLog* move = moves->getEnemyMoveLog(0);
    EXPECT_EQ(move->getSpriteId(), 201);
    EXPECT_EQ(move->getCurrentPos(), 12);
    // The count is 10 and not 2, so it does not tell how long the path is; the unused squares are
    // part of the list as zeros.
    EXPECT_EQ(move->getNextPosListCount(), 10);
    EXPECT_EQ(move->getNextPos(0), 17);
    EXPECT_EQ(move->getNextPos(1), 22);
    EXPECT_EQ(move->getNextPos(9), 0);
    // An index outside the list gives the same 0 as an unused square. Whoever needs to tell the
    // two apart has to compare the index with the count.
    EXPECT_EQ(move->getNextPos(10), 0) << "past the end: no square";
    EXPECT_EQ(move->getNextPos(-1), 0);
    EXPECT_EQ(moves->getEnemyMoveLog(1), nullptr);
    delete move;
    delete moves;
    EXPECT_TRUE(eng::Log::getInstance()->contains("EnemyMoveLog destructor"));
    EXPECT_TRUE(eng::Log::getInstance()->contains("EnemyMoveLogSummary destructor"));
}

TEST_F(BattleLogRecordTest, NarrationTurnBehindAndVarEffectLogsKeepTheirOrder)
{
    LineNarrationLogSummary lines;
    EXPECT_EQ(lines.getQuestBattleModelDelegate(), nullptr);
    lines.addLineNarrationLog(1, "敵が現れた", 2.5f);
    lines.addLineNarrationLog(2, "", 1.0f);
    // The vector is a copy, but its pointers lead to the summary's own records, so both lists
    // share the two lines.
    std::vector<LineNarrationLog*> kept = lines.getLineNarrationLogList();
    lines.addLineNarrationLog(3, "more", 1.0f);
    EXPECT_EQ(kept.size(), 2u) << "a copy";
    EXPECT_EQ(lines.getLineNarrationLog(0)->getLineMessage(), "敵が現れた");
    EXPECT_FLOAT_EQ(lines.getLineNarrationLog(0)->getDisplayTime(), 2.5f);
    EXPECT_EQ(lines.getLineNarrationLog(2)->getNo(), 3);
    EXPECT_EQ(lines.getLineNarrationLog(3), nullptr);

    TurnBehindLogSummary turnBehind;
    TurnBehindCharacterLogSummary* hit = TurnBehindCharacterLogSummary::create();
    hit->addTurnBehindCharacterLog(201, 3, 300, 200, 150, 50, 255, 0, 0, "se/poison", 0, 2, 10);
    hit->addTurnBehindCharacterLog(202, 4, 100, 80, 80, 0, 255, 0, 0, "", 0, 0, 0);
    turnBehind.addTurnBehindLog(1, "dir", "file", "se", hit);
    // Both entries point to the same character summary. It is therefore deleted once at the end,
    // and deleting the entries must leave it alone.
    turnBehind.addTurnBehindLog(2, "", "", "", hit);
    ASSERT_EQ(turnBehind.getTurnBehindLogListCount(), 2);
    EXPECT_EQ(turnBehind.getTurnBehindLogList()[1]->getTurnBehindType(), 2);
    const TurnBehindCharacterLog* second = hit->getTurnBehindCharacterLog(1);
    EXPECT_EQ(second->getSpriteId(), 202);
    const TurnBehindCharacterLog* first = hit->getTurnBehindCharacterLog(0);
    // The numbers are compared in argument order, from the square to the dropped gold. The sound
    // path stands between them in the call and is checked by itself because it is text.
    EXPECT_EQ((std::vector<int>{first->getMassNo(), first->getMaxHpValue(), first->getBeforeHpValue(),
                                first->getAfterHpValue(), first->getDamageValue(), first->getDamageColorR(),
                                first->getDamageColorG(), first->getDamageColorB(), first->getRecoveryValue(),
                                first->getDropItemStatus(), first->getDropGold()}),
              (std::vector<int>{3, 300, 200, 150, 50, 255, 0, 0, 0, 2, 10}));
    EXPECT_EQ(first->getDamageSePath(), "se/poison");
    EXPECT_EQ(hit->getTurnBehindCharacterLog(2), nullptr);

    VarEffectEndCharacterLogSummary ending;
    VarEffectEndSkillLogSummary* effects = VarEffectEndSkillLogSummary::create();
    effects->addVarEffectEndSkillLog(4, 1, 120, "攻撃UP", "se/buff", "icon.png", "attack_up/attack_up",
                                     "battle_var_effect");
    ending.addVarEffectEndCharacterLog(101, 31, effects);
    // Goes from the character entry to its summary of effects and on to the first of them. Each
    // step has exactly one entry, added just above, so no null can occur on the way.
    const VarEffectEndSkillLog* effect = ending.getVarEffectEndCharacterLog(0)->getVarEffectEndSkillLogSummary()
                                             ->getVarEffectEndSkillLog(0);
    EXPECT_EQ(effect->getVarEffectKindType(), 4);
    EXPECT_EQ(effect->getVarEffectStatus(), 1);
    EXPECT_EQ(effect->getVarEffectValue(), 120);
    EXPECT_EQ(effect->getVarEffectLabel(), "攻撃UP");
    EXPECT_EQ(effect->getVarEffectSePath(), "se/buff");
    EXPECT_EQ(effect->getVarEffectIconPath(), "icon.png");
    EXPECT_EQ(effect->getSkillSsbsFileName(), "attack_up/attack_up") << "the animation, despite its name";
    EXPECT_EQ(effect->getSkillSsbsAnimeName(), "battle_var_effect") << "the effect file";
    EXPECT_EQ(ending.getVarEffectEndCharacterLogListCount(), 1);
    EXPECT_EQ(ending.getVarEffectEndCharacterLog(1), nullptr);

    VarEffectStartSkillLogSummary* starting = VarEffectStartSkillLogSummary::create();
    starting->addVarEffectStartSkillLog(51, 1, 0, "", "", "", "poison/poison", "battle_var_effect");
    EXPECT_EQ(starting->getVarEffectStartSkillLog(0)->getVarEffectKindType(), 51);
    EXPECT_EQ(starting->getVarEffectStartSkillLog(1), nullptr);

    // The list is fetched again because kept lacks the third line, which would otherwise never be
    // deleted. After this loop the pointers in kept are no longer valid.
    for (LineNarrationLog* line : lines.getLineNarrationLogList()) {
        delete line;
    }
    for (TurnBehindLog* log : turnBehind.getTurnBehindLogList()) {
        delete log;
    }
    freeRecords(hit, &TurnBehindCharacterLogSummary::getTurnBehindCharacterLogListCount,
                &TurnBehindCharacterLogSummary::getTurnBehindCharacterLog);
    delete hit;
    // The effect goes before the summary that lists it. The character entry is deleted last, when
    // its effects are already gone, so its destructor must not reach for them.
    delete effect;
    delete effects;
    for (VarEffectEndCharacterLog* log : ending.getVarEffectEndCharacterLogList()) {
        delete log;
    }
    delete starting->getVarEffectStartSkillLog(0);
    delete starting;
}

TEST_F(BattleLogRecordTest, ChainLogsLastTheWholeBattleAndSayWhenTheyGo)
{
    // On the heap, like the other summaries here, so that each destructor runs before the log is
    // searched at the end.
    auto* results = ChainResultLogSummary::create();
    ChainSkillResultLogSummary* skills = ChainSkillResultLogSummary::create();
    skills->addChainSkillResultLog("炎の剣", "炎", "の", "剣", "chain/", "1.png");
    results->addChainResultLog(2, "二連撃", skills);
    const std::vector<ChainResultLog*> before = results->getChainResultLogList();
    // The second result gets an empty summary of its own that no variable holds; from here on it
    // can be reached only through the result record.
    results->addChainResultLog(3, "三連撃", ChainSkillResultLogSummary::create());
    EXPECT_EQ(before.size(), 1u) << "a list handed out earlier is a copy";
    ASSERT_EQ(results->getChainResultLogListCount(), 2);
    EXPECT_EQ(results->getChainResultLog(0)->getSkillNameUnion(), "二連撃");
    // An empty summary reports 0 entries and is still a real object, not null.
    EXPECT_EQ(results->getChainResultLog(1)->getChainSkillResultLogSummary()->getChainSkillResultLogListCount(), 0);
    EXPECT_EQ(results->getChainResultLog(2), nullptr);
    const ChainSkillResultLog* skill = skills->getChainSkillResultLog(0);
    EXPECT_EQ(skill->getImgPath(), "chain/");
    EXPECT_EQ(skill->getImgFile(), "1.png");
    EXPECT_EQ(skills->getChainSkillResultLog(1), nullptr);

    ChainImageLogSummary* cutIn = ChainImageLogSummary::create();
    cutIn->addChainImageLog(1, "cut/", "1.png", "se/chain", "炎の剣", "炎", "の", "剣", "二連撃");
    EXPECT_EQ(cutIn->getChainImageLog(0)->getSkillNameUnion(), "二連撃");
    EXPECT_EQ(cutIn->getChainImageLogListCount(), 1);
    EXPECT_EQ(cutIn->getChainImageLog(5), nullptr);

    delete cutIn->getChainImageLog(0);
    delete cutIn;
    delete skill;
    delete skills;
    // This is the summary created inside the call above. It has to be fetched and deleted before
    // the loop frees the record that leads to it.
    delete results->getChainResultLog(1)->getChainSkillResultLogSummary();
    for (ChainResultLog* result : results->getChainResultLogList()) {
        delete result;
    }
    delete results;
    // None of the six texts is contained in another, so the message of a summary cannot be taken
    // for that of its record. SetUp cleared the log, which means these lines stem from the
    // deletions in this test.
    for (const char* line : {"ChainImageLog destructor", "ChainImageLogSummary destructor", "ChainResultLog destructor",
                             "ChainResultLogSummary destructor", "ChainSkillResultLog destructor",
                             "ChainSkillResultLogSummary destructor"}) {
        EXPECT_TRUE(eng::Log::getInstance()->contains(line)) << line;
    }
}

} // namespace
