/*
 * Checks which names the Lua bindings register for the battle classes and lists, and where scripts
 * find them. Each test first opens a state through the fixture's openAndLoad(), because
 * entriesOf() and eval() both work on that open state. entriesOf() walks a type's metatable
 * through the C API and gives its function names as a set, which the first test compares for
 * equality with a table of expected names. The second test goes the other way and asks through
 * script expressions, so it sees what a script would see.
 */
#include "BattleScriptFixture.h"

#include <lua.hpp>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// The class tables the modules register, read natively (scripts cannot
// iterate them): every entry a class must offer, and none more.
class BattleScriptModulesTest : public BattleScriptFixture {
protected:
    // The entry names of a bound type: functions under string keys, tolua++'s
    // own events and collector left out; constants with their values.
    static std::set<std::string> entriesOf(const char* type, std::map<std::string, double>* constants = nullptr)
    {
        // The state must be open and the type registered: for an unknown name luaL_getmetatable
        // pushes nil, and lua_next must not be given anything but a table.
        lua_State* L = state();
        std::set<std::string> names;
        luaL_getmetatable(L, type);
        // A nil key starts the walk. lua_next reads the table raw, without following metamethods,
        // so an entry that is reachable only through a base class's table does not show up here.
        lua_pushnil(L);
        while (lua_next(L, -2) != 0) {
            // The key type is tested before lua_tostring is called, because lua_tostring turns a
            // number key into a string in place and the next lua_next would then lose its
            // position.
            if (lua_type(L, -2) == LUA_TSTRING) {
                const std::string key = lua_tostring(L, -2);
                // rfind("__", 0) can match at position 0 only, so this is a test for a prefix.
                // Names such as ".call" or ".geti" start with a dot instead and stay in the set;
                // ".collector" is the one dotted name taken out.
                if (lua_isfunction(L, -1) && key.rfind("__", 0) != 0 && key != ".collector") {
                    names.insert(key);
                } else if (lua_type(L, -1) == LUA_TNUMBER && constants != nullptr) {
                    (*constants)[key] = lua_tonumber(L, -1);
                }
            }
            // Pops the value but leaves the key on the stack, since the next lua_next needs it to
            // go on.
            lua_pop(L, 1);
        }
        // The last lua_next has popped the key and pushed nothing, so just the metatable is left.
        // Popping it keeps the stack level over the many calls of a test.
        lua_pop(L, 1);
        return names;
    }

    // Joins further names to a set. The set is taken by value, so a shared one such as
    // kConstruction stays unchanged; a name given twice counts once.
    static std::set<std::string> with(std::set<std::string> names, std::initializer_list<const char*> more)
    {
        names.insert(more.begin(), more.end());
        return names;
    }
};

// The four entries expected of every type that scripts may construct and delete. A type listed
// without them, such as velkaris::QuestWaveModel, must not offer them, as the sets are compared
// for equality.
const std::set<std::string> kConstruction = {"new", "new_local", ".call", "delete"};

// Equality works in both directions: an entry missing from a binding fails, and so does an entry
// added to a binding but not to this table. Whoever changes a bound class must change its row here
// too.
TEST_F(BattleScriptModulesTest, EachClassOffersItsEntriesAndNoOthers)
{
    // No script is written beforehand, so the tables read below come from opening the state alone.
    // An empty result means that nothing failed to load.
    ASSERT_EQ(openAndLoad(), "");
    // The entries that the normal and the abnormal status have in common. The loop below adds
    // them, which leaves just the names that differ in the two rows.
    const std::set<std::string> status = {"initStatus", "setExeSpriteId", "getExeSpriteId", "setTurn", "getTurn",
                                          "setMagn",    "getMagn",        "decreaseTurn"};
    // The element type makes no difference to the entries, so the four lists share this set of
    // nine names: the four of construction and five of their own.
    const std::set<std::string> vector = with(kConstruction, {"clear", "size", ".geti", ".seti", "push_back"});
    // Keyed by the C++ type name under which the metatable is registered, not by the name that
    // scripts use: "vector<int>" here is vector_int_ in a script.
    const std::map<std::string, std::set<std::string>> expected = {
        {"velkaris::QuestMassNormalModel",
         {"isLeftMove", "isUpMove", "isRightMove", "isDownMove", "getLeftMass", "getUpMass", "getRightMass",
          "getDownMass", "getSimpleLeftMass", "getSimpleUpMass", "getSimpleRightMass", "getSimpleDownMass",
          "putCharacter", "isExistsCharcterOnMass", "deleteCharacter", "getSpriteIdWithMassNo",
          "getSpriteIdWithMassNoAndExistsType", "getCanMoveMassNoListForCover", "getCanMoveMassNoListForCross",
          "isCanMoveMass", "getBlankList", "unionList", "getAttackRangeList", "getSkillRangeListForCover",
          "getSkillRangeListForCross", "getSkillRangeListForDistanceSlash", "getSkillRangeListForOwn",
          "getSkillRangeListForAll", "getSkillRangeListForPatternTwoFive", "getNormalAttackRangeList",
          "isIncludeTargetWithRangeList", "getData", "getTbl"}},
        {"velkaris::QuestCardSprite",
         with(kConstruction,
              {"getUpEffectedIconPath", "getDownEffectedIconPath", "getBeforeMoveMassNo", "getUserId", "getUserName",
               "getFriendType", "getDropItemType", "getDropGold", "getDamageCut", "getSpriteId", "getCardId",
               "getCardName", "getCardMoveType", "getVarCardSpeed", "getCardMoveRange", "getCardSpeed",
               "getCardLevel", "getCardRank", "getCardLovePt", "getCardAttribute", "getImgPath", "getImgFile",
               "getHpValue", "getAttackValue", "getDefenceValue", "getAttackRangeType", "getSpecialCompleteMagn",
               "getChainImagePath", "getChainImageFile", "getQuestCardSkillDtoListCnt", "getQuestCardSkillDto",
               "getQuestCardTurnSkillDtoListCnt", "getQuestCardTurnSkillDto", "getQuestCardBeforeSkillDtoListCnt",
               "getQuestCardBeforeSkillDto", "getQuestCardVarEffectStatusSummary", "getQuestCardNormalStatusSummary",
               "getQuestCardAbnormalStatusSummary", "getIntSideType", "setCurrentMassNo", "getCurrentMassNo",
               "deleteCurrentMassNo", "getRandamMassNoWithCurrentMassNo", "getRandamMassNoWithBaseMassNo",
               "getRandamMassNoWithBaseMassNo2", "getLeftSpriteId", "getTopSpriteId", "getRightSpriteId",
               "getDownSpriteId", "getCanMoveMassNoList", "initStatus", "getCurHpValue", "isHaveSkillClass",
               "getCurCardSpeed", "setBuffCardSpeed", "setDeBuffCardSpeed", "clearVarCardSpeed", "attacked",
               "attackedForTutorial", "recovered", "instantDeath", "doActive", "doInActive", "addRestRevivalCnt",
               "tryRevival", "moveSprite", "stopSprite", "isMoving", "isActive", "isDead",
               "getQuestCardSkillDtoWithSkillClass"})},
        {"velkaris::QuestCardSkillDto",
         with(kConstruction,
              {"getSkillId", "getSkillName", "getSkillDiscription", "getSkillClass", "getSkillEffectKey",
               "getSkillEffectValue", "getSkillType", "getSkillCooperation", "getSkillRangeType",
               "getSkillRangePosCnt", "getSkillRangePos", "getSkillRangePosList", "addSkillRangePos",
               "getSkillNameTop", "getSkillNameMiddle", "getSkillNameLast", "getSkillAvoidRate", "getSkillLevel",
               "getSkillRate", "getQuestUseFlag", "getSkillAttribute", "isBeforeSkill", "isTurnSkill",
               "isQuestUseFlag"})},
        {"velkaris::QuestCardVarEffectStatus",
         with(kConstruction, {"setBuffMagn", "setDeBuffMagn", "getCurMagn", "clearVarMagn", "getRestVarBuffTurn",
                              "setRestVarBuffTurn", "minusRestVarBuffTurn", "getRestVarDeBuffTurn",
                              "setRestVarDeBuffTurn", "minusRestVarDeBuffTurn"})},
        {"velkaris::QuestCardVarEffectStatusSummary",
         with(kConstruction, {"decreaseTurn", "getShortDistanceDefence", "getLongDistanceDefence", "getFlightDefence",
                              "getAttack", "getDefence", "getSpeed", "getTurnSkillRate", "getBeforeSkillRate",
                              "getDefenceSkillRate"})},
        {"velkaris::QuestCardNormalStatus", with(kConstruction, {"isNormalStatus"})},
        {"velkaris::QuestCardNormalStatusSummary", with(kConstruction, {"decreaseTurn", "getAvoid"})},
        {"velkaris::QuestCardAbnormalStatus", with(kConstruction, {"isAbnormalStatus"})},
        {"velkaris::QuestCardAbnormalStatusSummary",
         with(kConstruction, {"decreaseTurn", "getPalsy", "getPoison", "getSilent", "getSleep", "getTemptation",
                              "getFreezing", "getExplodingHeat", "getConfusion", "getBurn", "getCharm", "getOtori"})},
        {"velkaris::QuestBattleModel",
         {"getQuestMassModel", "getMapId", "getMissionId", "getQuestId", "getFriendUserId", "getDeckId",
          "getDropItemGoldCnt", "getDropItemSilverCnt", "getDropItemBronzeCnt", "getDropGold",
          "getCurrentQuestWaveNo", "getCurrentQuestWaveModel", "addDropItemCnt", "addDropGold", "getWaveResult",
          "getChainResultLogSummary"}},
        {"velkaris::QuestWaveModel",
         {"getSelfTurnCnt", "getEnemyTurnCnt", "getTotalTurnCnt", "getQuestCardSelfModel", "getQuestCardEnemyModel",
          "getWaveNo", "getEnemyId", "isEvenSelfTurn", "isOddSelfTurn", "isEvenEnemyTurn", "isOddEnemyTurn",
          "isEvenTurn", "isOddTurn"}},
        {"velkaris::QuestCardModel",
         {"getQuestCardSpriteCnt", "getQuestCardSpriteWithSpriteId", "getQuestCardSpriteWithCurrentMassNo",
          "getQuestCardSpriteList", "isOperateAll", "isDeadAll", "isActivateMoreThanOne",
          "genRandomSpriteIdWithAliveSprite", "getGenRandomSpriteId", "getAliveQuestCardSpriteList",
          "getAliveQuestCardSpriteListCnt", "getTemptationQuestCardSpriteList",
          "getTemptationQuestCardSpriteListCnt"}},
        {"vector<int>", vector},
        {"vector<string>", vector},
        {"vector<velkaris::QuestCardSprite*>", vector},
        {"vector<velkaris::QuestCardSkillDto*>", vector},
        {"velkaris::LuaBattleManager", kConstruction},
        {"velkaris::EnemyMoveLogSummary", {"addEnemyMoveLog"}},
        {"velkaris::ActionCharacterLogSummary", {"addActionCharacterLog", "updateRemoveFlag"}},
        {"velkaris::TargetCharacterLogSummary", {"create", "addTargetCharacterLog"}},
        {"velkaris::VarEffectStartSkillLogSummary", {"create", "addVarEffectStartSkillLog"}},
        {"velkaris::ChainImageLogSummary", {"create", "addChainImageLog"}},
        {"velkaris::ChainResultLogSummary", {"create", "addChainResultLog"}},
        {"velkaris::ChainSkillResultLogSummary", {"create", "addChainSkillResultLog"}},
        {"velkaris::TurnBehindCharacterLogSummary", {"create", "addTurnBehindCharacterLog"}},
        {"velkaris::TurnBehindLogSummary", {"addTurnBehindLog"}},
        {"velkaris::VarEffectEndCharacterLogSummary", {"addVarEffectEndCharacterLog"}},
        {"velkaris::VarEffectEndSkillLogSummary", {"create", "addVarEffectEndSkillLog"}},
        {"velkaris::LineNarrationLogSummary", {"addLineNarrationLog"}},
    };
    for (const auto& [type, names] : expected) {
        std::set<std::string> want = names;
        // For velkaris::QuestCardNormalStatus the wanted set grows to 13 names: four of
        // construction, isNormalStatus and the eight shared ones.
        if (type == "velkaris::QuestCardNormalStatus" || type == "velkaris::QuestCardAbnormalStatus") {
            want.insert(status.begin(), status.end());
        }
        EXPECT_EQ(entriesOf(type.c_str()), want) << type;
    }
    // Guards the table itself: a row that is dropped, or a key written twice, which a map keeps
    // once, changes the size. The numbers fit together as 25 modules with one type each plus one
    // module with four, which makes 29.
    EXPECT_EQ(expected.size(), 29u) << "26 modules, the vector module binding four lists";

    std::map<std::string, double> constants;
    // Called for the map alone; the returned names were compared in the loop above, which passed
    // no map and therefore left number entries out.
    entriesOf("velkaris::QuestBattleModel", &constants);
    EXPECT_EQ(constants, (std::map<std::string, double>{{"DROP_ITEM_GOLD", 3}, {"DROP_ITEM_SILVER", 2},
                                                        {"DROP_ITEM_BRONZE", 1}}));
    // entriesOf() adds to the map without emptying it, so the three DROP_ITEM values would
    // otherwise still be there in the next comparison.
    constants.clear();
    entriesOf("velkaris::QuestWaveModel", &constants);
    EXPECT_EQ(constants, (std::map<std::string, double>{{"WAVE_INIT", 0}}));
    // Scripts read the constants as fields of the classes.
    EXPECT_EQ(eval("velkaris.QuestBattleModel.DROP_ITEM_SILVER + velkaris.QuestWaveModel.WAVE_INIT"), "2");
}

// The place of a class matters because scripts spell it out: velkaris.QuestCardSprite has to work,
// while a bare QuestCardSprite has to be nil.
TEST_F(BattleScriptModulesTest, TheClassesSitInTheVelkarisTableAndTheListsInTheGlobalOne)
{
    ASSERT_EQ(openAndLoad(), "");
    for (const char* name : {"QuestMassNormalModel", "QuestCardSprite", "QuestCardSkillDto", "QuestCardModel",
                             "QuestWaveModel", "QuestBattleModel", "LuaBattleManager", "LineNarrationLogSummary"}) {
        EXPECT_EQ(eval("type(velkaris." + std::string(name) + ")"), "table") << name;
        // eval() wraps the expression in tostring(), so an absent global comes back as the text
        // "nil". A raised error would come back as "error: ..." and fail the comparison.
        EXPECT_EQ(eval(name), "nil") << name;
    }
    // A list's global name is its C++ type with each of the characters <, >, : and * turned into
    // an underscore. So vector<velkaris::QuestCardSprite*> becomes
    // vector_velkaris__QuestCardSprite__, with two underscores for the colons and two for the star
    // and the bracket.
    for (const char* name : {"vector_int_", "vector_string_", "vector_velkaris__QuestCardSprite__",
                             "vector_velkaris__QuestCardSkillDto__"}) {
        EXPECT_EQ(eval("type(" + std::string(name) + ")"), "table") << name;
    }
    // No script reaches tolua++'s machinery through a class.
    EXPECT_EQ(eval("velkaris.QuestCardSprite['.collector']"), "nil");
    // entriesOf() has to filter such names out because it reads the metatable natively; a script
    // that asks for them through the class gets nil.
    EXPECT_EQ(eval("velkaris.QuestCardSprite.__gc"), "nil");
}

} // namespace
