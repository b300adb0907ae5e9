/*
 * Checks the accessors of parsed server answers, mostly against generated JSON. The tests list
 * accessors as a name, a key path and a call; checkAccessors() builds for each one an answer
 * holding nothing but that path and reads it back. It then spoils the indexes, the key and the
 * kind of the leaf in turn and expects the empty result with a single log line. Results are
 * compared as text, so one checker serves numbers, texts and list counts. The last test uses
 * hand-written rows instead, for number parsing and empty lists.
 */
#include "api/requests/HttpJsonNewQuestBattleId.h"
#include "api/requests/HttpJsonNewQuestBattleStart.h"
#include "api/requests/HttpJsonNewQuestDeck.h"
#include "api/requests/HttpJsonNewQuestDeckScheme.h"
#include "api/requests/HttpJsonNewQuestEnemy.h"
#include "api/requests/HttpJsonNewQuestFriend.h"
#include "api/requests/HttpJsonNewQuestFriendDeck.h"
#include "api/requests/HttpJsonNewQuestInfoProgress.h"
#include "api/requests/HttpJsonNewQuestMissionProgress.h"
#include "api/requests/HttpJsonNewQuestRecoveryBattle.h"
#include "api/requests/HttpJsonNewQuestRecoveryItemConfirm.h"
#include "api/requests/HttpJsonNewQuestResultSetting.h"
#include "api/requests/HttpJsonNewQuestStory.h"
#include "api/requests/HttpJsonNewQuestVonuCoinConfirm.h"
#include "api/requests/HttpJsonNewQuestVonuCoinPurchase.h"
#include "api/requests/HttpJsonS2Log.h"
#include "platform/engine/base/Log.h"

#include <picojson.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velkaris;

// What an accessor gave: a number or a text.
struct Read {
    // Set by the return type of the accessor, not by the look of the value; it decides whether a
    // failed read must give "0" or "".
    bool integer;
    std::string value;
};
// The two overloads let the macros wrap getters of both kinds: the return type picks one, so a
// getter changed from text to int is tested as a number without a change to its row.
Read read(int value)
{
    return {true, std::to_string(value)};
}
Read read(const std::string& value)
{
    return {false, value};
}

// One accessor of a response class: the key path it follows (the lists on
// the way, then the leaf key, or a list for a count) and how to call it
// with the indexes of that path (row, then list entries).
template <class Response>
struct Accessor {
    // The getter's name as written in the macro. Besides labelling failures it marks counts,
    // through isCount(), so a getter that counts a list has to end in KeyCnt to be tested as one.
    const char* name;
    std::vector<std::string> path;
    std::function<Read(const Response&, int, int, int)> call;
};

// These macros need an alias or template parameter named R in scope where they are used, because
// the lambda's parameter type is R. The keys after the getter become the path, and the number in a
// macro's name is how many indexes the getter takes.
#define TOP(getter, ...)                                                                                               \
    {                                                                                                                  \
#getter, {__VA_ARGS__ }, [](const R& r, int, int, int) { return read(r.getter()); }                            \
    }
// The index is a row in an array answer, as in getCardId(i), but a list entry in an object answer,
// as in getItemName(i).
#define AT1(getter, ...)                                                                                               \
    {                                                                                                                  \
#getter, {__VA_ARGS__ }, [](const R& r, int i, int, int) { return read(r.getter(i)); }                         \
    }
#define AT2(getter, ...)                                                                                               \
    {                                                                                                                  \
#getter, {__VA_ARGS__ }, [](const R& r, int i, int j, int) { return read(r.getter(i, j)); }                    \
    }
// Row, entry and inner entry: getPos(i, j, k) reads range entry k of skill j in row i.
#define AT3(getter, ...)                                                                                               \
    {                                                                                                                  \
#getter, {__VA_ARGS__ }, [](const R& r, int i, int j, int k) { return read(r.getter(i, j, k)); }               \
    }

// Count accessors' names end so; their path ends in the list they count.
bool isCount(const std::string& name)
{
    // The length test comes first because size() - 6 is unsigned and would wrap for a shorter
    // name. "getSkillKeyCnt" has 14 characters and is compared from 8; "getRecoveryItemCnt" ends
    // in Cnt but not in KeyCnt and is treated as a plain value.
    return name.size() > 6 && name.compare(name.size() - 6, 6, "KeyCnt") == 0;
}

// Puts leaf under the path below object: each list on the way is made of
// two objects, and entry 1 carries the rest of the path.
void place(picojson::object* object, const std::vector<std::string>& path, size_t at, const picojson::value& leaf)
{
    // The path must hold at least one key; at is the position of the one to add now. With
    // "skill_key", "skill_range_key", "pos" and the leaf "1038" the result is
    // {"skill_key":[{},{"skill_range_key":[{},{"pos":"1038"}]}]}.
    const std::string& key = path[at];
    if (at + 1 == path.size()) {
        (*object)[key] = leaf;
        return;
    }
    // Entry 0 stays empty, so an accessor that ignores its index and reads the first entry finds
    // nothing. Two entries also make 2 the first index out of range.
    picojson::array list(2, picojson::value(picojson::object()));
    // The entry has to be filled before the list is stored, since the object receives a copy of
    // the list.
    place(&list[1].get<picojson::object>(), path, at + 1, leaf);
    (*object)[key] = picojson::value(list);
}

// The answer that holds only this path: for rows, two rows with the path
// in row 1; for an object answer, the object. leaf is what the path ends
// in; a count's path ends in a list of two entries.
std::string answerWith(bool rows, const std::vector<std::string>& path, const picojson::value& leaf)
{
    picojson::object object;
    place(&object, path, 0, leaf);
    if (!rows) {
        return picojson::value(object).serialize();
    }
    // The path goes in row 1 behind an empty row 0, so a getter stuck on the first row is noticed.
    picojson::array list;
    list.push_back(picojson::value(picojson::object()));
    list.push_back(picojson::value(object));
    return picojson::value(list).serialize();
}

// The broken answers still parse: the rows or the object are there.
bool isParsed(const VelkarisHttpDataArrayResponse& rows)
{
    // Both broken answers have two rows. An answer that failed to parse can give "" and 0 as well,
    // so without this check the broken cases could pass without reaching the key lookup.
    return rows.getDictsSize() == 2;
}
bool isParsed(const VelkarisHttpDataNormalResponse& object)
{
    return object.getDictionary() != nullptr;
}

// Lines the log gained since size lines.
std::vector<std::string> linesSince(size_t size)
{
    // Returns copies, so what is logged later doesn't alter them. size must be a line count taken
    // earlier, with no clearing of the log in between, or begin() + size would run past the end.
    const std::vector<std::string>& lines = eng::Log::getInstance()->getLines();
    return std::vector<std::string>(lines.begin() + static_cast<long>(size), lines.end());
}

// rows tells whether the top of the answer is an array; it adds the row index in front of the
// indexes of the path and must match the class R. A failed ASSERT returns from this function, so
// the accessors after that one in the list are then not checked.
template <class R>
void checkAccessors(bool rows, const std::vector<Accessor<R>>& accessors)
{
    int serial = 0;
    for (const Accessor<R>& accessor : accessors) {
        ++serial;
        const std::string& leafKey = accessor.path.back();
        const bool count = isCount(accessor.name);
        // The row and each list walked into take an index; a counted list
        // or a leaf ends the path.
        const int indexes = (rows ? 1 : 0) + static_cast<int>(accessor.path.size()) - 1;
        const std::string number = std::to_string(1000 + serial);
        // Multibyte characters, blanks and a quote, which the JSON has to escape, check that a
        // text arrives unchanged.
        const std::string text = "値 " + number + " \"";
        const picojson::value twoEntries(picojson::array(2, picojson::value(picojson::object())));

        // Keys -> values: a number's text read as the number, a text as it
        // came, a list counted.
        R response;
        const picojson::value leaf = count ? twoEntries : picojson::value(text);
        // number is a std::string, so the JSON holds "1001" in quotes for the first accessor. A
        // bare number would leave an array answer without rows, as the last test shows.
        response.init(answerWith(rows, accessor.path, count ? leaf : picojson::value(number)));
        Read value = accessor.call(response, 1, 1, 1);
        EXPECT_EQ(value.value, count ? "2" : number) << accessor.name;
        // A text getter has just returned plain digits, which says little about other characters,
        // so it is tried again with the mixed text. An int getter could not return that text.
        if (!count && !value.integer) {
            R texts;
            texts.init(answerWith(rows, accessor.path, leaf));
            EXPECT_EQ(accessor.call(texts, 1, 1, 1).value, text) << accessor.name;
        }
        const std::string empty = value.integer ? "0" : "";

        // Indexes out of range, one at a time: "" or 0, and one log line.
        for (int position = 0; position < indexes; ++position) {
            // 2 is one past the last of the two entries, -1 lies before the first. getPos in a row
            // answer has 1 + 3 - 1 = 3 indexes and so six bad reads; getResultType in an object
            // answer has 0 + 1 - 1 = 0, and the loop is skipped.
            for (int outside : {2, -1}) {
                int at[3] = {1, 1, 1};
                at[position] = outside;
                const size_t before = eng::Log::getInstance()->getLines().size();
                EXPECT_EQ(accessor.call(response, at[0], at[1], at[2]).value, empty)
                    << accessor.name << " index " << position << " = " << outside;
                const std::vector<std::string> lines = linesSince(before);
                ASSERT_EQ(lines.size(), 1u) << accessor.name;
                // The line has to name the last key of the path even when the bad index belongs to
                // the row or to an outer list.
                EXPECT_NE(lines[0].find(leafKey), std::string::npos) << lines[0];
            }
        }

        // A missing key, and a leaf of another kind (an object for a value,
        // a text for a list): "" or 0, one log line.
        R missing;
        // Row 1 exists here, so the read fails at the key and not at the row index. For a nested
        // path the outermost list is already missing.
        missing.init(rows ? "[{},{}]" : "{}");
        R otherKind;
        // The lists on the way are intact and just the leaf is wrong. A count gets the text "2",
        // the same digit as the right answer, so an accessor that converted it instead of counting
        // would return 2 rather than 0.
        otherKind.init(
            answerWith(rows, accessor.path, count ? picojson::value("2") : picojson::value(picojson::object())));
        for (const R* broken : {&missing, &otherKind}) {
            ASSERT_TRUE(isParsed(*broken)) << accessor.name;
            const size_t before = eng::Log::getInstance()->getLines().size();
            EXPECT_EQ(accessor.call(*broken, 1, 1, 1).value, empty) << accessor.name;
            // One line also for a nested path: getPos without "skill_key" must stop at the first
            // gap instead of logging at each level.
            EXPECT_EQ(linesSince(before).size(), 1u) << accessor.name;
        }
    }
}

// A template because an accessor's call takes the concrete response class, and the three card
// answers share these keys but not a type. R is the name the macros look for.
template <class R>
std::vector<Accessor<R>> cardRowAccessors()
{
    return {
        AT1(getPositionNo, "position_no"),
        AT1(getCardId, "card_id"),
        AT1(getCardName, "card_name"),
        AT1(getCardMoveType, "card_move_type"),
        AT1(getCardMoveRange, "card_move_range"),
        AT1(getCardSpeed, "card_speed"),
        AT1(getCardLevel, "card_level"),
        AT1(getCardRank, "card_rank"),
        AT1(getCardLovePt, "card_love_pt"),
        AT1(getCardAttribute, "card_attribute"),
        AT1(getImgPath, "img_path"),
        AT1(getImgFile, "img_file"),
        AT1(getHpValue, "hp_value"),
        AT1(getAttackValue, "attack_value"),
        AT1(getDefenceValue, "defence_value"),
        AT1(getAttackRangeType, "attack_range_type"),
        AT1(getSpecialCompleteMagn, "special_complete_magn"),
        AT1(getChainImagePath, "chain_image_path"),
        AT1(getChainImageFile, "chain_image_file"),
        AT1(getSkillKeyCnt, "skill_key"),
        AT2(getSkillId, "skill_key", "skill_id"),
        AT2(getSkillName, "skill_key", "skill_name"),
        AT2(getSkillDiscription, "skill_key", "skill_discription"),
        AT2(getSkillClass, "skill_key", "skill_class"),
        AT2(getSkillEffectKey, "skill_key", "skill_effect_key"),
        AT2(getSkillEffectValue, "skill_key", "skill_effect_value"),
        AT2(getSkillType, "skill_key", "skill_type"),
        AT2(getSkillCooperation, "skill_key", "skill_cooperation"),
        AT2(getSkillNameTop, "skill_key", "skill_name_top"),
        AT2(getSkillNameMiddle, "skill_key", "skill_name_middle"),
        AT2(getSkillNameLast, "skill_key", "skill_name_last"),
        AT2(getSkillAvoidRate, "skill_key", "skill_avoid_rate"),
        AT2(getSkillLevel, "skill_key", "skill_level"),
        AT2(getSkillRate, "skill_key", "skill_rate"),
        AT2(getQuestUseFlag, "skill_key", "quest_use_flag"),
        AT2(getSkillAttribute, "skill_key", "skill_attribute"),
        AT2(getSkillRangeKeyCnt, "skill_key", "skill_range_key"),
        AT3(getPos, "skill_key", "skill_range_key", "pos"),
    };
}

TEST(VelkarisAnswerAccessorTest, CardRowsOfTheDeckFriendDeckAndEnemyAnswers)
{
    checkAccessors<HttpDataNewQuestDeckArrayResponse>(true, cardRowAccessors<HttpDataNewQuestDeckArrayResponse>());

    using R = HttpDataNewQuestFriendDeckArrayResponse;
    std::vector<Accessor<R>> friendDeck = cardRowAccessors<R>();
    friendDeck.insert(friendDeck.end(), {
                                            AT1(getUserId, "user_id"),
                                            AT1(getUserName, "user_name"),
                                            AT1(getFriendType, "friend_type"),
                                        });
    checkAccessors<R>(true, friendDeck);

    using E = HttpDataNewQuestEnemyArrayResponse;
    // The alias is E because R already names the friend deck in this scope; the inner block hides
    // that alias with R = E, so the macros there build accessors for the enemy class.
    std::vector<Accessor<E>> enemies = cardRowAccessors<E>();
    {
        using R = E;
        enemies.insert(enemies.end(), {
                                          AT1(getDropItemType, "drop_item_type"),
                                          AT1(getDropGold, "drop_gold"),
                                          AT1(getDamageCut, "damage_cut"),
                                      });
    }
    checkAccessors<E>(true, enemies);
}

// The accessors the quest screens read: decks, friends, missions and quests.
TEST(VelkarisAnswerAccessorTest, QuestScreensAnswers)
{
    {
        using R = HttpDataNewQuestDeckSchemeArrayResponse;
        // Decks nest one level deeper than card rows: getAttackValue takes a row and a deck entry
        // here, and the skill getters need the third index.
        checkAccessors<R>(true, {
                                    AT1(getDeckId, "deck_id"),
                                    AT1(getDeckKeyCnt, "deck_key"),
                                    AT2(getAttackValue, "deck_key", "attack_value"),
                                    AT2(getCardAttribute, "deck_key", "card_attribute"),
                                    AT2(getCardId, "deck_key", "card_id"),
                                    AT2(getCardLevel, "deck_key", "card_level"),
                                    AT2(getCardMoveType, "deck_key", "card_move_type"),
                                    AT2(getCardName, "deck_key", "card_name"),
                                    AT2(getDefenceValue, "deck_key", "defence_value"),
                                    AT2(getImgFile, "deck_key", "img_file"),
                                    AT2(getImgPath, "deck_key", "img_path"),
                                    AT2(getPositionNo, "deck_key", "position_no"),
                                    AT2(getSkillKeyCnt, "deck_key", "skill_key"),
                                    AT3(getQuestUseFlag, "deck_key", "skill_key", "quest_use_flag"),
                                    AT3(getSkillDiscription, "deck_key", "skill_key", "skill_discription"),
                                    AT3(getSkillName, "deck_key", "skill_key", "skill_name"),
                                });
    }
    {
        using R = HttpDataNewQuestFriendArrayResponse;
        // The leader's values lie flat in the row under keys of their own, while the skills are a
        // list directly below the row, so no path needs a third index.
        checkAccessors<R>(true, {
                                    AT1(getFriendType, "friend_type"),
                                    AT1(getLeaderAttackValue, "leader_attack_value"),
                                    AT1(getLeaderCardLevel, "leader_card_level"),
                                    AT1(getLeaderCardMoveType, "leader_card_move_type"),
                                    AT1(getLeaderCardName, "leader_card_name"),
                                    AT1(getLeaderDefenceValue, "leader_defence_value"),
                                    AT1(getLeaderImgFile, "leader_img_file"),
                                    AT1(getLeaderImgPath, "leader_img_path"),
                                    AT1(getLevel, "level"),
                                    AT1(getSkillKeyCnt, "skill_key"),
                                    AT1(getUserId, "user_id"),
                                    AT1(getUserName, "user_name"),
                                    AT2(getQuestUseFlag, "skill_key", "quest_use_flag"),
                                    AT2(getSkillDiscription, "skill_key", "skill_discription"),
                                    AT2(getSkillName, "skill_key", "skill_name"),
                                });
    }
    {
        using R = HttpDataNewQuestMissionProgressArrayResponse;
        checkAccessors<R>(true, {
                                    AT1(getMissionId, "mission_id"),
                                    AT1(getProgressType, "progress_type"),
                                    AT1(getVisibleFlag, "visible_flag"),
                                });
    }
    {
        using R = HttpDataNewQuestInfoProgressArrayResponse;
        checkAccessors<R>(true, {
                                    AT1(getProgressType, "progress_type"),
                                    AT1(getQuestId, "quest_id"),
                                    AT1(getVisibleFlag, "visible_flag"),
                                    AT1(getVitalityFlag, "vitality_flag"),
                                });
    }
}

// The result answer, which the result pages and the win chain read.
TEST(VelkarisAnswerAccessorTest, ResultAnswer)
{
    using R = HttpDataNewQuestResultSettingNormalResponse;
    // An object answer has no row index, so AT1 means an entry of the named list: getItemName(1)
    // follows "item_key" to entry 1 and then "item_name". A TOP accessor takes no index and gets
    // the good reads, the missing key and the wrong kind.
    checkAccessors<R>(false, {
                                 TOP(getResultType, "result_type"),
                                 TOP(getAfterLevel, "after_level"),
                                 TOP(getBeforeLevel, "before_level"),
                                 TOP(getCharKeyCnt, "char_key"),
                                 TOP(getExpKeyCnt, "exp_key"),
                                 TOP(getGainExp, "gain_exp"),
                                 TOP(getGainGold, "gain_gold"),
                                 TOP(getItemKeyCnt, "item_key"),
                                 TOP(getPlusLovePt, "plus_love_pt"),
                                 TOP(getMissionClearKeyCnt, "mission_clear_key"),
                                 AT1(getAfterAttackValue, "char_key", "after_attack_value"),
                                 AT1(getAfterCardLovePt, "char_key", "after_card_love_pt"),
                                 AT1(getAfterDefenceValue, "char_key", "after_defence_value"),
                                 AT1(getBeforeAttackValue, "char_key", "before_attack_value"),
                                 AT1(getBeforeCardLovePt, "char_key", "before_card_love_pt"),
                                 AT1(getBeforeDefenceValue, "char_key", "before_defence_value"),
                                 AT1(getCardName, "char_key", "card_name"),
                                 AT1(getHigherLimitExp, "exp_key", "higher_limit_exp"),
                                 AT1(getImgFile, "char_key", "img_file"),
                                 AT1(getImgPath, "char_key", "img_path"),
                                 AT1(getItemImgFile, "item_key", "item_img_file"),
                                 AT1(getItemImgPath, "item_key", "item_img_path"),
                                 AT1(getItemName, "item_key", "item_name"),
                                 AT1(getLowerLimitExp, "exp_key", "lower_limit_exp"),
                                 AT1(getMaxCardLovePt, "char_key", "max_card_love_pt"),
                                 AT1(getProgressExp, "exp_key", "progress_exp"),
                                 AT1(getMissionItemName, "mission_clear_key", "mission_item_name"),
                                 AT1(getMissionItemImgPath, "mission_clear_key", "mission_item_img_path"),
                                 AT1(getMissionItemImgFile, "mission_clear_key", "mission_item_img_file"),
                                 AT1(getMissionItemCount, "mission_clear_key", "mission_item_count"),
                             });
}

// The battle preparation's other answers, the continue answers and the
// record upload's.
TEST(VelkarisAnswerAccessorTest, PreparationContinueAndUploadAnswers)
{
    {
        using R = HttpDataNewQuestStoryArrayResponse;
        checkAccessors<R>(true, {
                                    AT1(getFuncName, "func_name"),
                                    AT1(getSettingName, "setting_name"),
                                    AT1(getCharaId, "chara_id"),
                                    AT1(getCharaName, "chara_name"),
                                    AT1(getMessage, "message"),
                                });
    }
    {
        using R = HttpDataNewQuestBattleIdNormalResponse;
        checkAccessors<R>(false, {TOP(getBattleId, "battle_id")});
    }
    {
        using R = HttpDataNewQuestBattleStartNormalResponse;
        checkAccessors<R>(false, {TOP(getResultType, "result_type")});
    }
    {
        using R = HttpDataNewQuestRecoveryItemConfirmNormalResponse;
        // The two getters ending in Cnt don't end in KeyCnt, so they are checked as numbers
        // carried in the answer, not as list sizes.
        checkAccessors<R>(false, {
                                     TOP(getRecoveryItemCnt, "recovery_item_cnt"),
                                     TOP(getRecoveryItemForSelfCnt, "recovery_item_for_self_cnt"),
                                     TOP(getRecoveryId, "recovery_id"),
                                 });
    }
    {
        using R = HttpDataNewQuestRecoveryBattleNormalResponse;
        checkAccessors<R>(false, {TOP(getResultType, "result_type")});
    }
    {
        using R = HttpDataNewQuestVonuCoinConfirmNormalResponse;
        checkAccessors<R>(false, {
                                     TOP(getVonuCoinCnt, "vonu_coin_cnt"),
                                     TOP(getVonuCoinId, "vonu_coin_id"),
                                     TOP(getVonuCoinUseCnt, "vonu_coin_use_cnt"),
                                 });
    }
    {
        using R = HttpDataNewQuestVonuCoinPurchaseNormalResponse;
        checkAccessors<R>(false, {TOP(getResultType, "result_type")});
    }
    {
        using R = HttpDataS2LogNormalResponse;
        checkAccessors<R>(false, {TOP(getResultType, "result_type")});
    }
}

// The stand-in's card rows as the battle reads them: numbers with leading
// zeros or a sign, Japanese texts unchanged, empty skill and range lists.
TEST(VelkarisAnswerAccessorTest, CardRowValuesReadAsTheBattleNeedsThem)
{
    // Row 0 has two skills, the first with an empty range list, the second with one position; row
    // 1 has an empty skill list. This covers the empty list, where checkAccessors() covers the
    // missing one.
    HttpDataNewQuestEnemyArrayResponse enemies;
    enemies.init(R"([{"position_no":"007","hp_value":"-5","card_name":"竜王 ","drop_gold":" 12x",)"
                 R"("skill_key":[{"skill_class":"","skill_range_key":[]},)"
                 R"({"skill_class":"logics.battle.actions.TurnSkill001","skill_range_key":[{"pos":"-1,0"}]}]},)"
                 R"({"position_no":"3","skill_key":[]}])");
    ASSERT_EQ(enemies.getDictsSize(), 2);
    EXPECT_EQ(enemies.getPositionNo(0), 7);
    EXPECT_EQ(enemies.getHpValue(0), -5);
    EXPECT_EQ(enemies.getCardName(0), "竜王 ");
    // " 12x" reads as 12: the leading blank is skipped and reading stops at the first character
    // that is no digit.
    EXPECT_EQ(enemies.getDropGold(0), 12);
    EXPECT_EQ(enemies.getSkillKeyCnt(0), 2);
    EXPECT_EQ(enemies.getSkillClass(0, 0), "");
    EXPECT_EQ(enemies.getSkillRangeKeyCnt(0, 0), 0);
    EXPECT_EQ(enemies.getSkillClass(0, 1), "logics.battle.actions.TurnSkill001");
    // A position is kept as text; reading "-1,0" as a number would lose the part after the comma.
    EXPECT_EQ(enemies.getPos(0, 1, 0), "-1,0");
    EXPECT_EQ(enemies.getSkillKeyCnt(1), 0);

    // One number anywhere: no rows at all, not a row without that value.
    HttpDataNewQuestEnemyArrayResponse numbered;
    numbered.init(R"([{"card_id":"1","drop_gold":5}])");
    EXPECT_EQ(numbered.getDictsSize(), 0);
    // card_id is well formed, so 0 instead of 1 shows that the row itself is gone.
    EXPECT_EQ(numbered.getCardId(0), 0);
}

} // namespace
