/*
 * Fills the battle log summaries from Lua and reads them back through their C++ getters. The
 * fixture first loads the scripts and defines two Lua helpers, targets and act, which build a
 * target list or an action from a few values. Summaries reach the checks in two ways: give makes
 * one in C++ and names it in Lua, while others are created by a script and fetched from a global.
 * Many arguments carry their own position as value, so two swapped ones show up as wrong numbers.
 * Adding an action can also write record files, which one test counts and reads.
 */
#include "BattleScriptFixture.h"

#include "battle/log/ActionCharacterLogSummary.h"
#include "battle/log/ChainImageLogSummary.h"
#include "battle/log/EnemyMoveLogSummary.h"
#include "battle/log/LineNarrationLogSummary.h"
#include "battle/log/TargetCharacterLogSummary.h"
#include "battle/log/TurnBehindCharacterLogSummary.h"
#include "battle/log/TurnBehindLogSummary.h"
#include "battle/log/VarEffectEndCharacterLogSummary.h"
#include "battle/log/VarEffectEndSkillLogSummary.h"
#include "battle/log/VarEffectStartSkillLogSummary.h"
#include "battle/script/BattleScriptBinding.h"
#include "battle/script/LuaBattleManager.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"
#include "store/S2logModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace velkaris;

// The logs as the scripts fill them through their bound adds, each summary
// made the way the bridge makes it.
class BattleLogGlueTest : public BattleScriptFixture {
protected:
    void SetUp() override
    {
        BattleScriptFixture::SetUp();
        // Both openAndLoad and run report success with an empty string. A fatal failure in SetUp
        // makes googletest skip the test body, so no test runs without the scripts and the two
        // helpers.
        ASSERT_EQ(openAndLoad(), "");
        // Each row given to targets is a sprite id and the HP left after the hit, out of 1200. The
        // row {203, 700} gives sprite 203 a before value of 1200, an after value of 700 and a
        // damage of 500. The remove flag starts at 0. In act the actor is sprite 101, and a skip
        // of 1 keeps the action from writing record files.
        ASSERT_EQ(run("function targets(...)\n"
                      "  local list = velkaris.TargetCharacterLogSummary:create()\n"
                      "  for _, hit in ipairs({...}) do\n"
                      "    list:addTargetCharacterLog(hit[1], 1, 2, 12, 6001, 13, 1, 500, 1200, hit[2], 1, 0, 0, 0,\n"
                      "      1200, hit[2], 1, 1200 - hit[2], 1, 255, 255, 255, 1, 0, 1, 0, 255, 0, 0, 0, 1, 50, 0.0,\n"
                      "      0, velkaris.VarEffectStartSkillLogSummary:create())\n"
                      "  end\n"
                      "  return list\n"
                      "end\n"
                      "function act(actions, skip, list, chain)\n"
                      "  actions:addActionCharacterLog(skip, 101, 1, 1, 32, 'card/', '50037.png', 1, '', 1, 1, "
                      "'NormalAttack',\n"
                      "    50037, 13, 1, 1, 2000, 1, 'se/attack', 1, 0, 0, 3, '', '', '', '', '', '', '', '', '', "
                      "'', '', '', '',\n"
                      "    'battle_hit', 'hit', 1, 0, vector_int_(), '', '', 1.0, 1.0, '', '', '', 0, list, chain)\n"
                      "end"),
                  "");
    }

    // Gives the names of the record files on disk, without their folder. They are sorted because a
    // directory listing has no promised order and the tests address the files by index.
    static std::vector<std::string> records()
    {
        std::vector<std::string> names = eng::FileUtils::getInstance()->listFiles(S2logModel::getS2logDirPath());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Creates a summary, hands it to the keeper and publishes the same pointer as a Lua global, so
    // what a script adds through the name can be read through the returned pointer. The caller
    // must not delete it. BattleScriptType supplies the type name the script side sees, so a
    // summary type without that specialisation cannot be used here.
    template <typename Summary>
    Summary* give(const char* name)
    {
        auto* summary = BattleLogKeeper::getInstance()->keep(new Summary());
        setGlobal(name, summary, BattleScriptType<Summary>::name);
        return summary;
    }
};

TEST_F(BattleLogGlueTest, ATargetTakesItsArgumentsInOrder)
{
    // The first add passes 1 to 32 in place, with 32.9 as the last whole number to show that
    // fractions are cut off. The second add is all zeros but for sprite 201, which is enough to
    // tell the two records apart.
    ASSERT_EQ(run("list = velkaris.TargetCharacterLogSummary:create()\n"
                  "list:addTargetCharacterLog(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, "
                  "21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32.9, 0.25, -34.9, nil)\n"
                  "list:addTargetCharacterLog(201, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                  "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, velkaris.VarEffectStartSkillLogSummary:create())"),
              "");
    // The script left the list in a global, so it is pushed on the Lua stack and its pointer read
    // from the userdata. The pop restores the stack height; the global still refers to the list.
    lua_getglobal(state(), "list");
    auto* list = static_cast<TargetCharacterLogSummary*>(tolua_tousertype(state(), -1, nullptr));
    lua_pop(state(), 1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getTargetCharacterLogListCount(), 2);
    const TargetCharacterLog* t = list->getTargetCharacterLog(0);
    // The getters stand in the order of the script's arguments, and the loop below relies on it. A
    // new argument has to be inserted at its own place here and in the call, or all later values
    // are compared with the wrong position.
    const std::vector<int> ints = {
        t->getSpriteId(),        t->getTargetGroupId(),  t->getTargetType(),      t->getMassNo(),
        t->getCardId(),          t->getCardLevel(),      t->getCardAttribute(),   t->getDefenceValue(),
        t->getMaxHpValue(),      t->getCurHpValue(),     t->getDamageFlag(),      t->getRecoveryFlag(),
        t->getAvoidFlag(),       t->getInstantDeathFlag(), t->getBeforeHpValue(), t->getAfterHpValue(),
        t->getAttackCnt(),       t->getDamageValue(),    t->getDamageTextType(),  t->getDamageColorR(),
        t->getDamageColorG(),    t->getDamageColorB(),   t->getDamageType(),      t->getRecoveryValue(),
        t->getRecoveryTextType(), t->getRecoveryColorR(), t->getRecoveryColorG(), t->getRecoveryColorB(),
        t->getRevivalFlag(),     t->getMassNoAfterBodyBlow(), t->getDropItemStatus(), t->getDropGold(),
    };
    // Index 0 must hold 1, index 31 must hold 32. The message adds 2 because the colon call passes
    // the list itself as argument 1, so the sprite id is argument 2 in Lua's own error texts.
    for (int i = 0; i < static_cast<int>(ints.size()); ++i) {
        EXPECT_EQ(ints[static_cast<std::size_t>(i)], i + 1) << "argument " << i + 2;
    }
    EXPECT_FLOAT_EQ(t->getStartDelayTime(), 0.25f);
    // Rounding down would give -35, so a negative fraction is what tells the two conversions
    // apart.
    EXPECT_EQ(t->getRemoveFlag(), -34) << "truncated toward zero";
    // nil where a record wants a list: an empty list.
    ASSERT_NE(t->getVarEffectStartSkillLogSummary(), nullptr);
    EXPECT_EQ(t->getVarEffectStartSkillLogSummary()->getVarEffectStartSkillLogListCount(), 0);
    EXPECT_EQ(list->getTargetCharacterLog(1)->getSpriteId(), 201) << "in the order of the adds";
}

TEST_F(BattleLogGlueTest, AnActionTakesItsFiftyOneArgumentsInOrder)
{
    auto* actions = give<ActionCharacterLogSummary>("actions");
    // Numbers and strings carry their position: s[6] is the image path in sixth place, and 40.9
    // must arrive as 40. Places 44 and 45 hold the two scales, 1.5 and 0.5. The push of 99 comes
    // after the add, so it would appear in the record if the record shared the script's vector.
    ASSERT_EQ(run("squares = vector_int_() squares:push_back(13) squares:push_back(12)\n"
                  "local s = {} for i = 1, 51 do s[i] = 's' .. i end\n"
                  "actions:addActionCharacterLog(1, 2, 3, 4, 5, s[6], s[7], 8, s[9], 10, 11, s[12], 13, 14, 15, 16,\n"
                  "  17, 18, s[19], 20, 21, 22, 23, s[24], s[25], s[26], s[27], s[28], s[29], s[30], s[31], s[32],\n"
                  "  s[33], s[34], s[35], s[36], s[37], s[38], 39, 40.9, squares, s[42], s[43], 1.5, 0.5, s[46],\n"
                  "  s[47], s[48], 49, nil, nil)\n"
                  "squares:push_back(99)"),
              "");
    ASSERT_EQ(actions->getActionCharacterLogListCount(), 1);
    const ActionCharacterLog* a = actions->getActionCharacterLog(0);
    EXPECT_EQ(a->getSpriteId(), 2);
    EXPECT_EQ(a->getMassNo(), 5);
    EXPECT_EQ(a->getImgPath(), "s6");
    EXPECT_EQ(a->getSkillName(), "s9");
    EXPECT_EQ(a->getSkillClass(), "s12");
    EXPECT_EQ(a->getAttackRangeType(), 18);
    EXPECT_EQ(a->getSePath(), "s19");
    EXPECT_EQ(a->getSkillPlistType3(), 23);
    EXPECT_EQ(a->getSePath1(), "s24");
    EXPECT_EQ(a->getSkillPlistFile3(), "s32");
    EXPECT_EQ(a->getSkillSsbsAnimeName3(), "s38");
    // The call passes 1 only as its first argument, the skip flag, so this count does not mirror a
    // position as its neighbours do.
    EXPECT_EQ(a->getSkillSsbsPlayCnt3(), 1);
    EXPECT_EQ(a->getAttackType(), 39);
    EXPECT_EQ(a->getSkillLevel(), 40);
    EXPECT_EQ(a->getAttackRangeList(), (std::vector<int>{13, 12})) << "a copy, taken at the add";
    EXPECT_EQ(a->getSkillPlistDir(), "s42");
    EXPECT_FLOAT_EQ(a->getSkillScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(a->getSkillScaleY(), 0.5f);
    EXPECT_EQ(a->getSkillNameLast(), "s48");
    EXPECT_EQ(a->getChainCnt(), 49);
    // The last two arguments were nil, and both must come back as empty summaries that can be read
    // without a null check.
    ASSERT_NE(a->getTargetCharacterLogSummary(), nullptr);
    ASSERT_NE(a->getChainImageLogSummary(), nullptr);
    EXPECT_EQ(a->getTargetCharacterLogSummary()->getTargetCharacterLogListCount(), 0);
    EXPECT_EQ(a->getChainImageLogSummary()->getChainImageLogListCount(), 0);
    // A method without parameters refuses an extra argument. The object is argument 1, so the
    // surplus 1 is reported as argument 2.
    EXPECT_EQ(errorOf("actions:updateRemoveFlag(1)"),
              "error in function 'updateRemoveFlag'.\n     argument #2 is 'number'; '[no object]' expected.\n");
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the message and leaves its details open.
    EXPECT_EQ(errorOf("actions:addActionCharacterLog(1)").rfind("error in function 'addActionCharacterLog'.", 0), 0u);
}

TEST_F(BattleLogGlueTest, EveryTargetOfAnActionGetsABattleRecordOfItsOwn)
{
    give<ActionCharacterLogSummary>("actions");
    // Three targets must give three files. A name ends in the actor, the target and the target's
    // index in the list, so the second target yields _101_204_1.log.
    ASSERT_EQ(run("act(actions, 0, targets({203, 700}, {204, 0}, {205, 1100}))"), "");
    std::vector<std::string> names = records();
    ASSERT_EQ(names.size(), 3u);
    const std::string first = names[0];
    EXPECT_NE(first.find("_101_203_0.log"), std::string::npos) << first;
    EXPECT_NE(names[1].find("_101_204_1.log"), std::string::npos);
    EXPECT_NE(names[2].find("_101_205_2.log"), std::string::npos);
    eng::Dictionary* record = S2logModel::loadS2Log(S2logModel::getS2logDirPath() + first);
    ASSERT_NE(record, nullptr);
    // The values are compared as strings, the form in which valueForKey returns them.
    EXPECT_EQ(record->valueForKey("src_sprite_id")->getString(), "101");
    EXPECT_EQ(record->valueForKey("target_sprite_id")->getString(), "203");
    EXPECT_EQ(record->valueForKey("after_hp_value")->getString(), "700");

    // The same card hitting the same targets again within the second keeps
    // the first records and writes new ones; a skipped action writes none.
    ASSERT_EQ(run("act(actions, 0, targets({203, 200}, {204, 0}, {205, 600}))"), "");
    ASSERT_EQ(run("act(actions, 1, targets({203, 0}))"), "");
    names = records();
    // Three files from the first action and three from the second make six; the skipped action
    // adds nothing. Reading the first file again shows that its 700 was not replaced by the 200 of
    // the second hit.
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(S2logModel::loadS2Log(S2logModel::getS2logDirPath() + first)->valueForKey("after_hp_value")->getString(),
              "700");
}

TEST_F(BattleLogGlueTest, TheRemoveFlagMarksACardsFirstFall)
{
    auto* actions = give<ActionCharacterLogSummary>("actions");
    // Card 201 goes from 300 to 0 and later to -5, so its fall belongs to the second action. Card
    // 202 stops at 1 and is not marked there. The update runs twice because a repeated pass must
    // leave the flags as they are. All four actions are skipped ones, so no files are written.
    ASSERT_EQ(run("act(actions, 1, targets({201, 300}))\n"
                  "act(actions, 1, targets({201, 0}, {202, 1}))\n"
                  "act(actions, 1, targets({202, 400}))\n"
                  "act(actions, 1, targets({201, -5}))\n"
                  "actions:updateRemoveFlag() actions:updateRemoveFlag()"),
              "");
    ASSERT_EQ(actions->getActionCharacterLogListCount(), 4);
    // Reads one flag by the index of the action and the index of the target within it, both
    // counted from 0.
    auto flag = [actions](int action, int target) {
        return actions->getActionCharacterLog(action)->getTargetCharacterLogSummary()->getTargetCharacterLog(target)
            ->getRemoveFlag();
    };
    EXPECT_EQ(flag(0, 0), 0);
    EXPECT_EQ(flag(1, 0), 1);
    EXPECT_EQ(flag(1, 1), 0) << "1 HP left is no fall";
    EXPECT_EQ(flag(3, 0), 0) << "only the first fall";
}

TEST_F(BattleLogGlueTest, TheOtherLogsKeepTheirArgumentsAndTheirOrder)
{
    auto* moves = give<EnemyMoveLogSummary>("moves");
    auto* lines = give<LineNarrationLogSummary>("lines");
    auto* behind = give<TurnBehindLogSummary>("behind");
    auto* ended = give<VarEffectEndCharacterLogSummary>("ended");
    // A move takes the sprite, its current square and ten next squares. The other rows mix in nil,
    // fractions and a number in place of a text to pin the conversions. The start effects are kept
    // in the global STARTED, as a local would be out of reach for the checks below.
    ASSERT_EQ(run("moves:addEnemyMoveLog(201, 12, 17, 22, 0, 0, 0, 0, 0, 0, 0, 0)\n"
                  "moves:addEnemyMoveLog(202.9, -2.9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)\n"
                  "lines:addLineNarrationLog(1, nil, 2.5) lines:addLineNarrationLog(2, 3, 1)\n"
                  "local cards = velkaris.TurnBehindCharacterLogSummary:create()\n"
                  "cards:addTurnBehindCharacterLog(201, 12, 1200, 1200, 1100, 100, 160, 0, 160, 'se/damage', 0, 2, 60)\n"
                  "cards:addTurnBehindCharacterLog(202, 13, 1800, 50, 0, 50, 160, 0, 160, 'se/damage', 0, 1, 50)\n"
                  "behind:addTurnBehindLog(1, 'dir', 'file', 'se/poison', cards)\n"
                  "behind:addTurnBehindLog(7, '', '', '', nil)\n"
                  "local effects = velkaris.VarEffectEndSkillLogSummary:create()\n"
                  "effects:addVarEffectEndSkillLog(4, 1, 1500, 'ATK', 'se/end', 'icon', 'end', 'battle_buff')\n"
                  "ended:addVarEffectEndCharacterLog(101, 32, effects)\n"
                  "ended:addVarEffectEndCharacterLog(102, 33, nil)\n"
                  "local started = velkaris.VarEffectStartSkillLogSummary:create()\n"
                  "started:addVarEffectStartSkillLog(5, 2, 800, 'DEF', 'se/down', 'icon', 'start', 'battle_debuff')\n"
                  "STARTED = started"),
              "");
    ASSERT_EQ(moves->getEnemyMoveLogListCount(), 2);
    // All ten squares are stored, the zeros included, so the count does not tell how long the path
    // is. Index 1 is the second step, 22.
    EXPECT_EQ(moves->getEnemyMoveLog(0)->getNextPosListCount(), 10);
    EXPECT_EQ(moves->getEnemyMoveLog(0)->getNextPos(1), 22);
    EXPECT_EQ(moves->getEnemyMoveLog(1)->getSpriteId(), 202);
    EXPECT_EQ(moves->getEnemyMoveLog(1)->getCurrentPos(), -2);
    // A nil text is stored as an empty one, while the number 3 given as a text becomes "3".
    EXPECT_EQ(lines->getLineNarrationLog(0)->getLineMessage(), "");
    EXPECT_FLOAT_EQ(lines->getLineNarrationLog(0)->getDisplayTime(), 2.5f);
    EXPECT_EQ(lines->getLineNarrationLog(1)->getLineMessage(), "3");
    ASSERT_EQ(behind->getTurnBehindLogListCount(), 2);
    const TurnBehindCharacterLogSummary* cards = behind->getTurnBehindLog(0)->getTurnBehindCharacterLogSummary();
    ASSERT_EQ(cards->getTurnBehindCharacterLogListCount(), 2);
    EXPECT_EQ(cards->getTurnBehindCharacterLog(1)->getSpriteId(), 202);
    EXPECT_EQ(cards->getTurnBehindCharacterLog(0)->getDamageSePath(), "se/damage");
    EXPECT_EQ(cards->getTurnBehindCharacterLog(0)->getDropGold(), 60);
    EXPECT_EQ(behind->getTurnBehindLog(0)->getSePath(), "se/poison");
    ASSERT_NE(behind->getTurnBehindLog(1)->getTurnBehindCharacterLogSummary(), nullptr) << "nil reads as empty";
    EXPECT_EQ(behind->getTurnBehindLog(1)->getTurnBehindCharacterLogSummary()->getTurnBehindCharacterLogListCount(),
              0);
    const VarEffectEndSkillLog* effect =
        ended->getVarEffectEndCharacterLog(0)->getVarEffectEndSkillLogSummary()->getVarEffectEndSkillLog(0);
    // The two names as the playbacks read them: field 7 the animation,
    // field 8 the effect file.
    EXPECT_EQ(effect->getSkillSsbsFileName(), "end");
    EXPECT_EQ(effect->getSkillSsbsAnimeName(), "battle_buff");
    EXPECT_EQ(effect->getVarEffectValue(), 1500);
    ASSERT_NE(ended->getVarEffectEndCharacterLog(1)->getVarEffectEndSkillLogSummary(), nullptr);
    lua_getglobal(state(), "STARTED");
    auto* started = static_cast<VarEffectStartSkillLogSummary*>(tolua_tousertype(state(), -1, nullptr));
    lua_pop(state(), 1);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->getVarEffectStartSkillLog(0)->getVarEffectLabel(), "DEF");
    EXPECT_EQ(started->getVarEffectStartSkillLog(0)->getSkillSsbsAnimeName(), "battle_debuff");

    // Each call breaks the signature in its own way: too few numbers, a table for a text, a
    // summary of another type for the card list, and an effect list that is not passed. An
    // explicit nil list is accepted above. Position 0 means the error text starts with the name of
    // an add function.
    for (const char* call : {"moves:addEnemyMoveLog(1, 2)", "lines:addLineNarrationLog(1, {}, 1)",
                             "behind:addTurnBehindLog(1, '', '', '', moves)", "ended:addVarEffectEndCharacterLog(1)"}) {
        EXPECT_EQ(errorOf(call).find("error in function 'add"), 0u) << call;
    }
}

TEST_F(BattleLogGlueTest, ChainCutInRowsKeepTheirOrder)
{
    // The second row covers the conversions: 2.9 becomes 2, a nil path becomes empty and the
    // number 7 becomes the text "7".
    ASSERT_EQ(run("chain = velkaris.ChainImageLogSummary:create()\n"
                  "chain:addChainImageLog(1, 'chain/', '5105.png', 'se/chain', 'Fire', 'F', 'i', 're', 'Blaze')\n"
                  "chain:addChainImageLog(2.9, nil, 7, '', '', '', '', '', '')"),
              "");
    lua_getglobal(state(), "chain");
    auto* chain = static_cast<ChainImageLogSummary*>(tolua_tousertype(state(), -1, nullptr));
    lua_pop(state(), 1);
    ASSERT_EQ(chain->getChainImageLogListCount(), 2);
    EXPECT_EQ(chain->getChainImageLog(0)->getSkillNameUnion(), "Blaze");
    EXPECT_EQ(chain->getChainImageLog(0)->getChainSePath(), "se/chain");
    EXPECT_EQ(chain->getChainImageLog(1)->getNo(), 2);
    EXPECT_EQ(chain->getChainImageLog(1)->getImgPath(), "");
    EXPECT_EQ(chain->getChainImageLog(1)->getImgFile(), "7");
    // Two rows fill indexes 0 and 1, and the first index past the end gives null.
    EXPECT_EQ(chain->getChainImageLog(2), nullptr);
    // A created summary is the battle's, never the collector's.
    ASSERT_EQ(run("chain = nil collectgarbage() collectgarbage()"), "");
    // The Lua global is gone and two full collections have run, so this read works only because
    // the pointer does not depend on the script's reference.
    EXPECT_EQ(chain->getChainImageLog(0)->getNo(), 1);
}

} // namespace
