/*
 * Runs short Lua snippets against the tolua++ bindings of the battle model and compares values as
 * text, exact error messages, live object counts and reference counts. Each test starts from what
 * SetUp leaves: an open script state with one side, one card carrying one skill, and the globals
 * card, grid, manager and squares. Snippets go through run for statements, where an empty string
 * means success, eval for the value of an expression, and errorOf for the message of a failing
 * statement. Globals set by one snippet stay visible to the later ones of the same test, so the
 * order of the calls matters. Tests that close the state look only at counts from C++ afterwards.
 */
#include "BattleScriptFixture.h"

#include "battle/model/QuestCardSkillDto.h"
#include "battle/script/BattleScriptBinding.h"
#include "battle/script/LuaBattleManager.h"
#include "platform/engine/base/Ref.h"
#include "platform/script/LuaStateLimits.h"

#include <tolua++.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using velkaris::BattleScriptType;
using velkaris::QuestCardSprite;

// What every binding shares: the checks and their texts, the conversions,
// and who owns what crosses into the scripts.
class BattleScriptBindingTest : public BattleScriptFixture {
protected:
    // A failed ASSERT here leaves SetUp at once, and gtest then skips the test body, so no test
    // runs on globals that are only half set.
    void SetUp() override
    {
        BattleScriptFixture::SetUp();
        ASSERT_EQ(openAndLoad(), "");
        m_self = addSide(QuestCardSprite::SIDE_TYPE_SELF);
        m_card = addCard(m_self, QuestCardSprite::SIDE_TYPE_SELF, 32, 30);
        // The tests rely on this being the skill at index 0 with nothing at index 1: the first
        // index must find TurnSkill008 and the second must give nil.
        auto* skill = new velkaris::QuestCardSkillDto();
        skill->setSkillClass("TurnSkill008");
        m_card->addQuestCardSkillDto(skill);
        // The type name goes along with the pointer because tolua++ tells types apart by the
        // metatable registered under that name; the address alone says nothing about what it
        // points to.
        setGlobal("card", m_card, BattleScriptType<QuestCardSprite>::name);
        setGlobal("grid", m_grid, BattleScriptType<velkaris::QuestMassNormalModel>::name);
        setGlobal("manager", velkaris::LuaBattleManager::getInstance(),
                  BattleScriptType<velkaris::LuaBattleManager>::name);
        // The list holds 1, 2, 3 at the zero-based indexes 0 to 2, which is where "size 3" in the
        // expected messages comes from. It is made by calling the class, so the collector owns it
        // and the global keeps it alive.
        ASSERT_EQ(run("squares = vector_int_() squares:push_back(1) squares:push_back(2) squares:push_back(3)"), "");
    }

    // Null until SetUp fills them in; gtest builds a new fixture object for each test, so nothing
    // carries over from one test to the next.
    velkaris::QuestCardModel* m_self = nullptr;
    QuestCardSprite* m_card = nullptr;
};

// The whole message is compared, line breaks and indentation included. Argument numbers count the
// object itself as #1: in grid:putCharacter(12, 2, card) the 12 is #2, the 2 is #3 and the card is
// #4. A nil object gets past tolua++'s type check, which accepts nil for any bound type, and is
// refused afterwards with the separate "invalid 'self'" text.
TEST_F(BattleScriptBindingTest, AWrongArgumentNamesTheEntryAndTheArgument)
{
    struct Case {
        const char* call;
        const char* error;
    };
    // For new(card) and grid:getData() both type names in the message read alike: the entry
    // expects the class itself as argument #1 and is given an instance of it. Calling the class
    // directly reports its errors under 'new' as well. Reading and writing a list element report a
    // null list under different names, 'operator[]' and 'operator&[]'.
    const Case cases[] = {
        {"card:getCardId(1)", "error in function 'getCardId'.\n     argument #2 is 'number'; '[no object]' expected.\n"},
        {"card:attacked()", "error in function 'attacked'.\n     argument #2 is '[no object]'; 'number' expected.\n"},
        {"card:attacked({})", "error in function 'attacked'.\n     argument #2 is 'table'; 'number' expected.\n"},
        {"card:attacked('many')", "error in function 'attacked'.\n     argument #2 is 'string'; 'number' expected.\n"},
        {"grid:putCharacter(12, 2, card)",
         "error in function 'putCharacter'.\n     argument #4 is 'velkaris::QuestCardSprite'; 'number' expected.\n"},
        {"velkaris.QuestCardSprite.getCardId(grid)",
         "error in function 'getCardId'.\n     argument #1 is 'velkaris::QuestMassNormalModel'; "
         "'velkaris::QuestCardSprite' expected.\n"},
        {"grid:unionList(nil, squares)",
         "error in function 'unionList'.\n     argument #2 is 'nil'; 'value' expected.\n"},
        {"grid:unionList(squares, card)",
         "error in function 'unionList'.\n     argument #3 is 'velkaris::QuestCardSprite'; 'vector<int>' expected.\n"},
        {"card:isHaveSkillClass({})",
         "error in function 'isHaveSkillClass'.\n     argument #2 is 'table'; 'string' expected.\n"},
        {"velkaris.QuestCardSprite:new(1)", "error in function 'new'.\n     argument #2 is 'number'; '[no object]' expected.\n"},
        {"velkaris.QuestCardSprite(1)", "error in function 'new'.\n     argument #2 is 'number'; '[no object]' expected.\n"},
        {"velkaris.QuestCardSprite.new(card)",
         "error in function 'new'.\n     argument #1 is 'velkaris::QuestCardSprite'; 'velkaris::QuestCardSprite' expected.\n"},
        {"card:delete(1)", "error in function 'delete'.\n     argument #2 is 'number'; '[no object]' expected.\n"},
        {"grid:getData()",
         "error in function 'getData'.\n     argument #1 is 'velkaris::QuestMassNormalModel'; "
         "'velkaris::QuestMassNormalModel' expected.\n"},
        {"velkaris.TargetCharacterLogSummary:create(1)",
         "error in function 'create'.\n     argument #2 is 'number'; '[no object]' expected.\n"},
        {"squares[1] = 'seven'", "error in function '.seti'.\n     argument #3 is 'string'; 'number' expected.\n"},
        {"velkaris.QuestCardSprite.getCardId(nil)", "invalid 'self' in function 'getCardId'"},
        {"velkaris.QuestCardSprite.attacked(nil, 1)", "invalid 'self' in function 'attacked'"},
        {"velkaris.QuestCardSprite.delete(nil)", "invalid 'self' in function 'delete'"},
        {"vector_int_.size(nil)", "invalid 'self' in function 'size'"},
        {"local _ = deleted[0]", "invalid 'self' in function 'operator[]'"},
        {"deleted[0] = 1", "invalid 'self' in function 'operator&[]'"},
    };
    // Has to run before the loop, whose last rows index this list. It is made with new because
    // delete accepts nothing else, and the global still holds its userdata once the list itself is
    // gone.
    ASSERT_EQ(run("deleted = vector_int_:new() deleted:push_back(1) deleted:delete()"), "");
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf(c.call), c.error) << c.call;
    }
}

// Lua numbers are doubles here, and in C++ converting a double that does not fit an int is
// undefined, so the edges are pinned down: 2147483648 is one above the largest int and is stored
// as 2147483647, and 0/0, which is not a number, is stored as 0. The text '7' counts as a number
// because Lua converts numeric strings.
TEST_F(BattleScriptBindingTest, NumbersAreTruncatedTowardZeroAndSaturateAtTheIntRange)
{
    struct Case {
        const char* value;
        const char* stored;
    };
    const Case cases[] = {
        {"2.9", "2"},          {"-2.9", "-2"},         {"'7'", "7"},
        {"1e300", "2147483647"}, {"-1e300", "-2147483648"}, {"math.huge", "2147483647"},
        {"-math.huge", "-2147483648"}, {"0/0", "0"},    {"2147483648", "2147483647"},
    };
    ASSERT_EQ(run("poison = card:getQuestCardAbnormalStatusSummary():getPoison()"), "");
    for (const Case& c : cases) {
        // The function called on the spot turns a setter statement and the read back into one
        // expression, which is the form eval takes.
        EXPECT_EQ(eval("(function() poison:setTurn(" + std::string(c.value) + ") return poison:getTurn() end)()"),
                  c.stored)
            << c.value;
    }
    // A number where a text is expected reads as its text, nil as the empty text.
    EXPECT_EQ(eval("card:attacked('5')"), "25");
    // Depends on the call before it, which left 25. The 2.9 arrives as 2, giving 25 - 2 = 23;
    // rounding to 3 would give 22.
    EXPECT_EQ(eval("card:attacked(2.9)"), "23");
    // The number 8 is accepted as the text "8", which matches no skill class of the card, so the
    // answer is false and not an argument error.
    EXPECT_EQ(eval("card:isHaveSkillClass(8)"), "false");
    EXPECT_EQ(eval("card:isHaveSkillClass('TurnSkill008')"), "true");
}

TEST_F(BattleScriptBindingTest, ANullResultArrivesAsNilAndAnIndexOutsideAListIsAScriptError)
{
    // Asking the card for a skill it does not have, by class or by index, is an ordinary answer of
    // nil. Only the bracket access on a list, further down, treats a bad index as an error.
    EXPECT_EQ(eval("card:getQuestCardSkillDtoWithSkillClass('TurnSkill999')"), "nil");
    EXPECT_EQ(eval("card:getQuestCardSkillDto(1)"), "nil");
    EXPECT_EQ(eval("card:getQuestCardSkillDto(-1)"), "nil");
    EXPECT_EQ(eval("card:getQuestCardSkillDto(0):getSkillClass()"), "TurnSkill008");
    // Index 3 is the first one past the end of a list of three. The assignment to a local makes
    // the read a statement, since Lua does not accept a bare index expression as one.
    EXPECT_EQ(errorOf("local _ = squares[3]"), "error in function '.geti': index 3 is outside the list (size 3)");
    EXPECT_EQ(errorOf("squares[-1] = 4"), "error in function '.seti': index -1 is outside the list (size 3)");
    // The index is truncated like any other int argument: 1.9 becomes 1, and element 1 holds 2.
    EXPECT_EQ(eval("squares[1.9]"), "2");
}

TEST_F(BattleScriptBindingTest, WhatAScriptMakesWithNewLivesUntilItsDeleteAndCalledClassesAreCollected)
{
    // Taken after SetUp, so the fixture's own objects cancel out and only what the script makes
    // shows up in the differences below.
    const int before = eng::Ref::getLiveCount();
    ASSERT_EQ(run("kept = velkaris.QuestCardSprite:new()"), "");
    // Neither result is stored, so both sprites are unreachable as soon as the statement ends.
    // Together with kept they account for the three in the count below.
    ASSERT_EQ(run("velkaris.QuestCardSprite() velkaris.QuestCardSprite.new_local(velkaris.QuestCardSprite)"), "");
    EXPECT_EQ(eng::Ref::getLiveCount(), before + 3);
    // Two full collections, because Lua finalizes an unreachable userdata in one cycle and may
    // release its memory only in a following one.
    ASSERT_EQ(run("collectgarbage() collectgarbage()"), "");
    EXPECT_EQ(eng::Ref::getLiveCount(), before + 1) << "the collector frees the two made by calling the class";
    ASSERT_EQ(run("kept:delete()"), "");
    EXPECT_EQ(eng::Ref::getLiveCount(), before);
    // Deleted is gone for good: the userdata reads as null.
    EXPECT_EQ(errorOf("kept:delete()"), "invalid 'self' in function 'delete'");
    EXPECT_EQ(errorOf("kept:getCardId()"), "invalid 'self' in function 'getCardId'");

    // What the script leaves when the state closes goes with the state.
    ASSERT_EQ(run("forgotten = velkaris.QuestCardSprite:new() velkaris.QuestCardSkillDto:new()"), "");
    // Two objects were made but the count rises by one: the sprite is counted as an eng::Ref, the
    // skill adds nothing to that count.
    EXPECT_EQ(eng::Ref::getLiveCount(), before + 1);
    velkaris::LuaConnectionManager::getInstance()->close();
    EXPECT_EQ(eng::Ref::getLiveCount(), before);
}

// Every object here is alive and has the right type, so only ownership can cause the refusal. The
// rows cover the manager, the battle's card and its parts, a list answered to the script, objects
// made by calling the class, which belong to the collector, and a part of an object made with new,
// which was not itself made with new.
TEST_F(BattleScriptBindingTest, DeleteFreesOnlyWhatTheScriptMadeWithNew)
{
    const char* const refused = "error in function 'delete': the object is not the script's own (only what 'new' "
                                "made may be deleted)";
    const int before = eng::Ref::getLiveCount();
    for (const char* statement : {
             "manager:delete()",
             "card:delete()",
             "card:getQuestCardSkillDto(0):delete()",
             "card:getQuestCardAbnormalStatusSummary():delete()",
             "card:getQuestCardAbnormalStatusSummary():getPoison():delete()",
             "card:getQuestCardVarEffectStatusSummary():getAttack():delete()",
             "card:getCanMoveMassNoList():delete()",
             "squares:delete()",
             "velkaris.QuestCardSprite():delete()",
             "velkaris.QuestCardAbnormalStatusSummary:new():getPoison():delete()",
         }) {
        EXPECT_EQ(errorOf(statement), refused) << statement;
    }
    // The sprite made by calling its class was refused deletion and is still waiting for the
    // collector, so the count can return to its start only after a collection.
    ASSERT_EQ(run("collectgarbage() collectgarbage()"), "");
    EXPECT_EQ(eng::Ref::getLiveCount(), before);
    // Reading the skill and the list again shows that a refused delete left them intact; an entry
    // that freed first and complained later would fail here.
    EXPECT_EQ(eval("card:getQuestCardSkillDto(0):getSkillClass()"), "TurnSkill008");
    EXPECT_EQ(eval("squares:size()"), "3");
}

// In the first snippet the summary is made by calling its class and is not stored, so the
// collector would take it if the status did not hold on to it. The turn is written and read only
// after the collections, when a status without its summary could no longer answer.
TEST_F(BattleScriptBindingTest, APartOfAScriptMadeObjectKeepsItAliveAndIsCutOffWithIt)
{
    // The summary the script dropped stays while its status is held.
    EXPECT_EQ(eval("(function()\n"
                   "  local poison = velkaris.QuestCardAbnormalStatusSummary():getPoison()\n"
                   "  collectgarbage() collectgarbage()\n"
                   "  poison:setTurn(3)\n"
                   "  return poison:getTurn()\n"
                   "end)()"),
              "3");
    // slot lies two steps below its sprite, through the effect summary to the speed entry, so
    // deleting the sprite has to cut off parts of parts as well as direct ones.
    ASSERT_EQ(run("summary = velkaris.QuestCardAbnormalStatusSummary:new() poison = summary:getPoison()\n"
                  "made = velkaris.QuestCardSprite:new() slot = made:getQuestCardVarEffectStatusSummary():getSpeed()\n"
                  "summary:delete() made:delete()"),
              "");
    // The globals still hold their userdata, but these now read as null, so a late call ends in a
    // script error and does not touch freed memory.
    EXPECT_EQ(errorOf("poison:getTurn()"), "invalid 'self' in function 'getTurn'");
    EXPECT_EQ(errorOf("slot:getCurMagn()"), "invalid 'self' in function 'getCurMagn'");
    // The battle's own card hands out its own parts, unaffected.
    EXPECT_EQ(eval("card:getQuestCardVarEffectStatusSummary():getSpeed():getCurMagn()"), "10000");
}

// The list stores plain pointers, so a script-made card that was collected or deleted would leave
// a dangling element behind. Both ways of making a card and both ways of putting one into a list
// are therefore tried.
TEST_F(BattleScriptBindingTest, ListsOfCardsHoldOnlyTheBattlesOwnCards)
{
    ASSERT_EQ(run("cards = vector_velkaris__QuestCardSprite__() cards:push_back(card)"), "");
    EXPECT_EQ(eval("cards[0]:getSpriteId()"), "100");
    EXPECT_EQ(errorOf("cards:push_back(velkaris.QuestCardSprite())"),
              "error in function 'push_back': a list holds only the battle's own objects");
    EXPECT_EQ(errorOf("cards[0] = velkaris.QuestCardSprite:new()"),
              "error in function '.seti': a list holds only the battle's own objects");
    // Neither refused call changed the list: still one element, the battle's card.
    EXPECT_EQ(eval("cards:size()"), "1");
}

// A call on an object of exactly its entry's type is checked with one
// comparison of its metatable; everything else still meets tolua++'s
// checks and their texts: another type, nil, a userdata that is not the
// binding's (a forged box holding a real card), a deleted object, an object
// with fields of its own.
TEST_F(BattleScriptBindingTest, EveryCallOffTheFastPathMeetsTheFullChecks)
{
    // Builds forged by hand: a box holding the card's real address under a metatable that tolua++
    // never registered. Its __index leads to the real class, so forged:getCardId() does find the
    // entry and the refusal comes from the type check, not from a failed lookup. With no
    // registered name to show, the message says '[undefined]'.
    lua_State* L = state();
    *static_cast<void**>(lua_newuserdata(L, sizeof(void*))) = m_card;
    lua_createtable(L, 0, 1);
    lua_getglobal(L, "velkaris");
    lua_getfield(L, -1, "QuestCardSprite");
    // The stack holds the userdata, the metatable, velkaris and the class, so -3 is the metatable.
    // Setting the field pops the class and the next call pops velkaris, which leaves the metatable
    // on top, directly above its userdata, as lua_setmetatable needs it.
    lua_setfield(L, -3, "__index");
    lua_pop(L, 1);
    lua_setmetatable(L, -2);
    lua_setglobal(L, "forged");
    // gone is deleted before the first row runs, whereas doomed stays alive until a row in the
    // middle of the table deletes it, between two calls of the same entry. The note gives owned a
    // field of its own.
    ASSERT_EQ(run("made = velkaris.QuestCardSprite:new() gone = velkaris.QuestCardSprite:new() gone:delete() "
                  "cards = vector_velkaris__QuestCardSprite__() owned = velkaris.QuestCardSprite:new() "
                  "owned.note = 'mine' doomed = velkaris.QuestCardSprite:new()"),
              "");
    const std::string card = std::to_string(m_card->getCardId());
    struct Case {
        const char* call;
        // The value, or the error ("error in function ..." / "invalid 'self' ...").
        std::string answer;
    };
    // The rows run in this order on shared objects and cannot be shuffled. Good calls on card
    // stand between refused ones, so a refusal that spoiled the next good call would show. squares
    // has 3 elements until the push_back(4) row, whose missing result compares equal to nil, and 4
    // at the end, as the push and the clear on wrong objects are refused.
    const Case cases[] = {
        {"card:getCardId()", card},
        {"made:getCardId()", "0"},
        {"owned:getCardId()", "0"},
        {"owned.note", "mine"},
        {"velkaris.QuestCardSprite.getCardId(grid)",
         "error in function 'getCardId'.\n     argument #1 is 'velkaris::QuestMassNormalModel'; "
         "'velkaris::QuestCardSprite' expected.\n"},
        {"velkaris.QuestCardSprite.getCardId(nil)", "invalid 'self' in function 'getCardId'"},
        {"velkaris.QuestCardSprite.getCardId(squares)",
         "error in function 'getCardId'.\n     argument #1 is 'vector<int>'; 'velkaris::QuestCardSprite' expected.\n"},
        {"forged:getCardId()",
         "error in function 'getCardId'.\n     argument #1 is '[undefined]'; 'velkaris::QuestCardSprite' expected.\n"},
        {"forged:attacked(1)",
         "error in function 'attacked'.\n     argument #1 is '[undefined]'; 'velkaris::QuestCardSprite' expected.\n"},
        {"gone:getCardId()", "invalid 'self' in function 'getCardId'"},
        // The object an entry was last called on, deleted since or given
        // other arguments, meets the checks again.
        {"doomed:getCardId()", "0"},
        {"(function() doomed:delete() return 'deleted' end)()", "deleted"},
        {"doomed:getCardId()", "invalid 'self' in function 'getCardId'"},
        {"card:getCardId()", card},
        {"card:getCardId(1)", "error in function 'getCardId'.\n     argument #2 is 'number'; '[no object]' expected.\n"},
        {"card:getCardId()", card},
        {"velkaris.QuestCardSprite.getCardId(nil)", "invalid 'self' in function 'getCardId'"},
        {"gone:attacked(1)", "invalid 'self' in function 'attacked'"},
        {"gone:getQuestCardAbnormalStatusSummary()", "invalid 'self' in function 'getQuestCardAbnormalStatusSummary'"},
        {"card:attacked(card)", "error in function 'attacked'.\n     argument #2 is 'velkaris::QuestCardSprite'; "
                                "'number' expected.\n"},
        {"card:attacked(1, 2)", "error in function 'attacked'.\n     argument #3 is 'number'; '[no object]' expected.\n"},
        {"cards:push_back(forged)",
         "error in function 'push_back'.\n     argument #2 is '[undefined]'; 'velkaris::QuestCardSprite' expected.\n"},
        {"cards:push_back(grid)", "error in function 'push_back'.\n     argument #2 is 'velkaris::QuestMassNormalModel'; "
                                  "'velkaris::QuestCardSprite' expected.\n"},
        {"cards:push_back(made)", "error in function 'push_back': a list holds only the battle's own objects"},
        {"grid:unionList(squares, forged)",
         "error in function 'unionList'.\n     argument #3 is '[undefined]'; 'vector<int>' expected.\n"},
        {"vector_int_.size(forged)",
         "error in function 'size'.\n     argument #1 is '[undefined]'; 'const vector<int>' expected.\n"},
        {"vector_int_.size(card)",
         "error in function 'size'.\n     argument #1 is 'velkaris::QuestCardSprite'; 'const vector<int>' expected.\n"},
        {"squares:size()", "3"},
        // A list entry that kept its list type's metatable still refuses any other.
        {"vector_int_.size(cards)", "error in function 'size'.\n     argument #1 is "
                                    "'vector<velkaris::QuestCardSprite*>'; 'const vector<int>' expected.\n"},
        {"vector_int_.size(forged)",
         "error in function 'size'.\n     argument #1 is '[undefined]'; 'const vector<int>' expected.\n"},
        {"squares:push_back(4) == nil", "true"},
        {"squares.push_back(cards, 4)", "error in function 'push_back'.\n     argument #1 is "
                                        "'vector<velkaris::QuestCardSprite*>'; 'vector<int>' expected.\n"},
        {"squares.clear(grid)", "error in function 'clear'.\n     argument #1 is 'velkaris::QuestMassNormalModel'; "
                                "'vector<int>' expected.\n"},
        {"vector_int_.size(nil)", "invalid 'self' in function 'size'"},
        {"squares:size()", "4"},
    };
    for (const Case& c : cases) {
        // rfind with position 0 is a "starts with" test. The expected text alone decides whether
        // the row must fail or give a value, so an expected value must not begin with either of
        // these prefixes.
        const bool error = c.answer.rfind("error in", 0) == 0 || c.answer.rfind("invalid", 0) == 0;
        EXPECT_EQ(error ? errorOf(c.call) : eval(c.call), c.answer) << c.call;
    }
}

// An entry answering the object it answered last pushes the same userdata;
// a script-made object's parts are never that answer, and are cut off with
// their object while the battle's own stay.
TEST_F(BattleScriptBindingTest, AnEntryAnswersTheSameObjectAsTheSameUserdata)
{
    // The made sprite's part is fetched between the two calls on card, through the same entry. An
    // entry that repeated its last answer without looking at the object would give again the wrong
    // userdata.
    ASSERT_EQ(run("first = card:getQuestCardAbnormalStatusSummary() "
                  "made = velkaris.QuestCardSprite:new() part = made:getQuestCardAbnormalStatusSummary() "
                  "again = card:getQuestCardAbnormalStatusSummary() "
                  "partAgain = made:getQuestCardAbnormalStatusSummary()"),
              "");
    // rawequal compares the userdata themselves and bypasses any __eq metamethod, so two boxes
    // around one address would not pass.
    EXPECT_EQ(eval("rawequal(first, again)"), "true");
    EXPECT_EQ(eval("rawequal(part, partAgain)"), "true");
    EXPECT_EQ(eval("rawequal(first, part)"), "false");
    ASSERT_EQ(run("made:delete()"), "");
    EXPECT_EQ(errorOf("part:getPoison()"), "invalid 'self' in function 'getPoison'");
    EXPECT_EQ(errorOf("partAgain:getPoison()"), "invalid 'self' in function 'getPoison'");
    EXPECT_EQ(eval("again:getPoison():getTurn()"), "0");
    // Asked once more after the delete: cutting off the made sprite's parts must not disturb the
    // userdata that card's entry answers with.
    EXPECT_EQ(eval("rawequal(card:getQuestCardAbnormalStatusSummary(), first)"), "true");
}

// Every card of a list answered to a script is kept while the state is
// open, once: a list like the last one keeps nothing more, a list with a
// new card keeps that card.
TEST_F(BattleScriptBindingTest, EveryCardOfAListIsKeptOnce)
{
    setGlobal("side", m_self, BattleScriptType<velkaris::QuestCardModel>::name);
    ASSERT_EQ(run("first = side:getQuestCardSpriteList()"), "");
    // Read after the first list was answered, so the reference taken for the script is already
    // included and a second answer must leave the number as it is.
    const unsigned int kept = m_card->getReferenceCount();
    ASSERT_EQ(run("again = side:getQuestCardSpriteList()"), "");
    EXPECT_EQ(m_card->getReferenceCount(), kept);
    QuestCardSprite* added = addCard(m_self, QuestCardSprite::SIDE_TYPE_SELF, 33, 30);
    // Read before any list with the new card reaches the script, so the first such list must raise
    // it by exactly one, while the older card's count stays at kept.
    const unsigned int before = added->getReferenceCount();
    ASSERT_EQ(run("grown = side:getQuestCardSpriteList()"), "");
    EXPECT_EQ(eval("grown:size()"), "2");
    EXPECT_EQ(added->getReferenceCount(), before + 1);
    EXPECT_EQ(m_card->getReferenceCount(), kept);
    ASSERT_EQ(run("grown = side:getQuestCardSpriteList() first = side:getQuestCardSpriteList()"), "");
    EXPECT_EQ(added->getReferenceCount(), before + 1);
    // Closing the state gives back the script's reference, so the card returns to before, yet no
    // object goes away: the battle still holds its cards, and the live count stays the same.
    const int live = eng::Ref::getLiveCount();
    velkaris::LuaConnectionManager::getInstance()->close();
    EXPECT_EQ(added->getReferenceCount(), before);
    EXPECT_EQ(eng::Ref::getLiveCount(), live);
}

// A list answered to a script is a copy of its own, which it may change,
// cannot delete, and which counts against the state's memory until the
// collector frees it; so does a list the script made by calling its class.
TEST_F(BattleScriptBindingTest, AListAnsweredIsTheScriptsOwnCopyUntilCollected)
{
    setGlobal("side", m_self, BattleScriptType<velkaris::QuestCardModel>::name);
    const eng::LuaStateLimits* limits = eng::LuaStateLimits::of(state());
    ASSERT_NE(limits, nullptr);
    // tolua++'s table of the objects it collects keeps the room it grew to.
    const std::string makeLists = "made = {} for i = 1, 2000 do made[i] = vector_int_() made[i]:push_back(i) end ";
    // This first round of 2000 lists is thrown away before measuring. Without it, the room that
    // table grows to would count as memory left over and could break the upper bound at the end.
    ASSERT_EQ(run(makeLists + "made = nil collectgarbage() collectgarbage()"), "");
    const std::size_t before = limits->getMemoryInUse();
    // All 4000 lists are held at once so that none can be collected before the measurement. The
    // two changes at the end, one appending and one replacing an element, touch only the script's
    // copies.
    ASSERT_EQ(run(makeLists + "held = {} for i = 1, 2000 do held[i] = side:getQuestCardSpriteList() end "
                  "held[1]:push_back(card) held[2][0] = card"),
              "");
    // A lower bound that covers just the 2000 answered lists, each as one vector object plus one
    // pointer for its single card. With a vector of 24 bytes and pointers of 8 that is 2000 * 32 =
    // 64000 bytes; the lists the script made and Lua's own bookkeeping come on top.
    EXPECT_GE(limits->getMemoryInUse(), before + 2000 * (sizeof(std::vector<QuestCardSprite*>) + sizeof(void*)));
    // Only held[1] grew to 2. Its neighbour held[3] and a freshly answered list still have 1, so
    // the push reached neither another copy nor the side's own list.
    EXPECT_EQ(eval("held[1]:size()"), "2");
    EXPECT_EQ(eval("held[3]:size()"), "1");
    EXPECT_EQ(eval("side:getQuestCardSpriteList():size()"), "1");
    // Two ways of counting meet here: held is a Lua table counted from 1, the list inside counts
    // from 0, so held[1][1] is the second element of the first list, the card pushed above.
    EXPECT_EQ(eval("held[1][1]:getSpriteId()"), eval("card:getSpriteId()"));
    EXPECT_EQ(errorOf("held[1]:delete()"),
              "error in function 'delete': the object is not the script's own (only what 'new' made may be deleted)");
    EXPECT_EQ(errorOf("grid:unionList(held[1], squares)"),
              "error in function 'unionList'.\n     argument #2 is 'vector<velkaris::QuestCardSprite*>'; "
              "'vector<int>' expected.\n");
    EXPECT_EQ(eval("made[2000][0]"), "2000");
    ASSERT_EQ(run("held = nil made = nil collectgarbage() collectgarbage()"), "");
    // What may remain is less than one pointer per list, 16000 bytes with pointers of 8, so the
    // vectors and their elements must really have been given back.
    EXPECT_LT(limits->getMemoryInUse(), before + 2000 * sizeof(void*));
}


// A list read by number is served without tolua++'s lookup only for an
// element in range of a live list under exactly its type with no fields
// of its own; every other read gets what tolua++'s way answers.
TEST_F(BattleScriptBindingTest, AListReadByNumberAnswersOrRefusesAsTolua)
{
    setGlobal("side", m_self, BattleScriptType<velkaris::QuestCardModel>::name);
    // This forged box holds the address of a card but resolves names through the class of int
    // lists. A read by number that trusted the class and skipped the exact metatable would take
    // the card's memory for a vector; the expected answer is nil.
    lua_State* L = state();
    *static_cast<void**>(lua_newuserdata(L, sizeof(void*))) = m_card;
    lua_createtable(L, 0, 1);
    lua_getglobal(L, "vector_int_");
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "forged");
    // gone keeps a userdata whose list is deleted, and noted is a live list with a field of its
    // own. Both must miss the short way, yet noted still answers its element and its note.
    ASSERT_EQ(run("cards = side:getQuestCardSpriteList() gone = vector_int_:new() gone:push_back(5) gone:delete() "
                  "noted = vector_int_() noted:push_back(8) noted.note = 'mine'"),
              "");
    const std::string sprite = eval("card:getSpriteId()");
    struct Case {
        const char* read;
        // The value, or the error ("error in function ..." / "invalid 'self' ...").
        std::string answer;
    };
    // Indexes follow the number rules of the int arguments: 2.7 becomes 2 and finds 3, 0/0 becomes
    // 0 and finds 1, and 1e300 saturates, so the message names index 2147483647. The text '0'
    // works as a number, while nil as a key just answers nil. The rawequal rows require that an
    // element read from any copy of the list is the very userdata the script already has for that
    // card.
    const Case cases[] = {
        {"squares[0]", "1"},
        {"squares[2.7]", "3"},
        {"squares[0/0]", "1"},
        {"cards[0]:getSpriteId()", sprite},
        {"rawequal(cards[0], card)", "true"},
        {"rawequal(side:getQuestCardSpriteList()[0], cards[0])", "true"},
        {"noted[0]", "8"},
        {"noted.note", "mine"},
        {"local _ = squares[3]", "error in function '.geti': index 3 is outside the list (size 3)"},
        {"local _ = squares[-1]", "error in function '.geti': index -1 is outside the list (size 3)"},
        {"local _ = squares[1e300]", "error in function '.geti': index 2147483647 is outside the list (size 3)"},
        {"local _ = cards[1]", "error in function '.geti': index 1 is outside the list (size 1)"},
        {"local _ = noted[1]", "error in function '.geti': index 1 is outside the list (size 1)"},
        {"local _ = gone[0]", "invalid 'self' in function 'operator[]'"},
        {"squares[nil]", "nil"},
        {"squares['0']", "1"},
        {"card[0]", "nil"},
        {"forged[0]", "nil"},
    };
    // Unlike the ordered table of the fast path test, these rows only read, so each stands on its
    // own and new ones can go anywhere.
    for (const Case& c : cases) {
        const bool error = c.answer.rfind("error in", 0) == 0 || c.answer.rfind("invalid", 0) == 0;
        EXPECT_EQ(error ? errorOf(c.read) : eval(c.read), c.answer) << c.read;
    }
}

} // namespace
