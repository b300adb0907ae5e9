#include "api/ApiFixture.h"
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
#include "platform/engine/base/Log.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velkaris;

using Send = std::function<void(corvane::CommonHttpJsonDelegate*, const std::string&)>;

// Gives nodes with different execute() arguments one callable type, so that they fit in the same
// table. The caller names Node and the argument types are deduced:
// sender<HttpJsonNewQuestEnemy>(std::string("1"), 0) yields a Send that later calls execute(tag,
// "1", 0).
template <class Node, class... Arguments>
Send sender(Arguments... arguments)
{
    // Captures by value, because the callable runs after sender() has returned and its parameters
    // are gone.
    return [=](corvane::CommonHttpJsonDelegate* delegate, const std::string& tag) {
        Node* node = Node::create();
        // ASSERT_NE leaves only this lambda, so the caller's loop goes on after a failed create();
        // the failure is recorded, and the completion that never comes is noticed by waitForCalls.
        ASSERT_NE(node, nullptr);
        node->setDelegate(delegate);
        node->execute(tag, arguments...);
    };
}

class HttpJsonNewQuestEndpointTest : public ApiFixture {};

// Each endpoint of the quest flow, the battle preparation, the continue and
// the result posts its path and exactly these parameters, every value a
// JSON string, and no "key"; its answer is the stand-in's document (the one
// of its request field where there is one).
TEST_F(HttpJsonNewQuestEndpointTest, EachEndpointPostsItsPathAndParameters)
{
    // The json column is compared as text, so the order of the keys counts as well as their
    // values. The document column names the answer file below api/ without its extension; nullptr
    // means that it is named like the path.
    const struct {
        const char* path;
        Send send;
        std::string json;
        const char* document;
    } cases[] = {
        {"newquest/mission_progress", sender<HttpJsonNewQuestMissionProgress>(), R"({"map_id":"1"})", nullptr},
        {"newquest/progress", sender<HttpJsonNewQuestInfoProgress>(12), R"({"mission_id":"12"})", nullptr},
        {"newquest/friend", sender<HttpJsonNewQuestFriend>(-3), R"({"quest_id":"-3"})", nullptr},
        {"newquest/deck_scheme", sender<HttpJsonNewQuestDeckScheme>(), "{}", nullptr},
        // A give-up: quest result 0 and every wave.
        {"newquest/result_setting",
         sender<HttpJsonNewQuestResultSetting>(std::string("b-77"), 0, QuestWaveResults{{{1, 0, 2, 2, 2, 2}}}),
         R"({"battle_id":"b-77","quest_result":"0","wave1_result":"1","wave2_result":"0","wave3_result":"2",)"
         R"("wave4_result":"2","wave5_result":"2","wave6_result":"2"})",
         nullptr},
        {"newquest/story", sender<HttpJsonNewQuestStory>(std::string("1001")), R"({"story_id":"1001"})",
         "newquest/story/story_id/1001"},
        // The one nested parameter; love points 1 outside the tutorial.
        {"newquest/battle_id", sender<HttpJsonNewQuestBattleId>(12, 1),
         R"({"quest_id":"12","battle_reward_settings":{"love_pt":"1"}})", nullptr},
        {"newquest/deck", sender<HttpJsonNewQuestDeck>(std::string("1"), std::string("250")),
         R"({"battle_id":"1","deck_id":"250"})", nullptr},
        {"newquest/friend_deck", sender<HttpJsonNewQuestFriendDeck>(std::string("1"), std::string("7")),
         R"({"battle_id":"1","user_id":"7"})", nullptr},
        // Wave 1 goes even with enemy id 0.
        {"newquest/enemy", sender<HttpJsonNewQuestEnemy>(std::string("1"), 0), R"({"battle_id":"1","enemy_id":"0"})",
         nullptr},
        {"newquest/battle_start",
         sender<HttpJsonNewQuestBattleStart>(std::string("1"), 1, std::string("-1"), std::string("tutorial")),
         R"({"battle_id":"1","quest_id":"1","user_id":"-1","deck_id":"tutorial"})", nullptr},
        {"newquest/recovery_item_confirm", sender<HttpJsonNewQuestRecoveryItemConfirm>(std::string("b-77")),
         R"({"battle_id":"b-77"})", nullptr},
        // The quest id and the wave number are not sent; an empty recovery id is.
        {"newquest/recovery_battle",
         sender<HttpJsonNewQuestRecoveryBattle>(std::string("b-77"), std::string(""), 12, 3),
         R"({"battle_id":"b-77","recovery_id":""})", nullptr},
        {"newquest/vonu_coin_confirm", sender<HttpJsonNewQuestVonuCoinConfirm>(std::string("b-77")),
         R"({"battle_id":"b-77"})", nullptr},
        {"newquest/vonu_coin_purchase",
         sender<HttpJsonNewQuestVonuCoinPurchase>(std::string("b-77"), std::string("vc 0001")),
         R"({"battle_id":"b-77","vonu_coin_id":"vc 0001"})", nullptr},
    };
    // One delegate collects all the answers. It is passed by address, so it has to live until the
    // last completion is in.
    RecordingDelegate delegate;
    for (const auto& c : cases) {
        // All requests are started before the first wait, so nothing below may depend on the order
        // of the answers. The path doubles as the tag that pairs an answer with its row, which
        // works because no path occurs twice in this table.
        c.send(&delegate, c.path);
    }
    // The count comes from the table, 15 rows at present, so an added row is waited for without a
    // change here.
    ASSERT_TRUE(waitForCalls(delegate, std::size(cases)));
    for (const auto& c : cases) {
        const Completion* completion = nullptr;
        for (const Completion& call : delegate.calls) {
            // Keeps the match found so far when the tag differs. The pointer stays null when no
            // answer carried the tag, and with several matches the last one wins.
            completion = call.tag == c.path ? &call : completion;
        }
        ASSERT_NE(completion, nullptr) << c.path;
        EXPECT_TRUE(completion->succeeded) << c.path;
        EXPECT_EQ(completion->url, rootUrl() + c.path);
        // For newquest/friend the document is nullptr and the file is api/newquest/friend.json;
        // for newquest/story the row names api/newquest/story/story_id/1001.json.
        EXPECT_EQ(completion->json, dataFile(std::string("api/") + (c.document ? c.document : c.path) + ".json"))
            << c.path;
        // A request posted twice would fail here even though its delegate saw a success.
        const gameserver::RequestRecord record = onlyRecord(c.path);
        EXPECT_EQ(record.getError(), "") << c.path;
        EXPECT_EQ(record.getField("json_data"), c.json) << c.path;
        EXPECT_FALSE(record.hasField("key")) << c.path;
        // Only the presence of a value is checked; the size itself is not compared.
        EXPECT_NE(record.getHeader("footer-size"), "") << c.path;
    }
    // The destructor lines in the log show that these request objects were released once their
    // requests were done. They are matched by text, so a renamed class or a reworded log line has
    // to be followed here.
    for (const char* name : {"HttpDataNewQuestInfoProgressRequest", "HttpDataNewQuestRecoveryItemConfirmRequest",
                             "HttpDataNewQuestRecoveryBattleRequest", "HttpDataNewQuestVonuCoinConfirmRequest",
                             "HttpDataNewQuestVonuCoinPurchaseRequest"}) {
        EXPECT_TRUE(eng::Log::getInstance()->contains(std::string(name) + " destructor")) << name;
    }
}

// The tutorial battle: love points 0; the stand-in answers its deck and the
// enemies of each wave from the documents of their fields.
TEST_F(HttpJsonNewQuestEndpointTest, TutorialAndWaveRequestsGetTheDocumentsOfTheirFields)
{
    // The answer depends on a field's value here, so each row names its document. Enemy 12500000
    // has one of its own while -7 falls back to newquest/enemy, and the story id "../1001" falls
    // back to newquest/story although it is posted unchanged.
    const struct {
        const char* path;
        Send send;
        std::string json;
        const char* document;
    } cases[] = {
        {"newquest/battle_id", sender<HttpJsonNewQuestBattleId>(1, 0),
         R"({"quest_id":"1","battle_reward_settings":{"love_pt":"0"}})", "newquest/battle_id"},
        {"newquest/deck", sender<HttpJsonNewQuestDeck>(std::string("1"), std::string("tutorial")),
         R"({"battle_id":"1","deck_id":"tutorial"})", "newquest/deck/deck_id/tutorial"},
        {"newquest/enemy", sender<HttpJsonNewQuestEnemy>(std::string("1"), 12500000),
         R"({"battle_id":"1","enemy_id":"12500000"})", "newquest/enemy/enemy_id/12500000"},
        {"newquest/enemy", sender<HttpJsonNewQuestEnemy>(std::string("1"), -7), R"({"battle_id":"1","enemy_id":"-7"})",
         "newquest/enemy"},
        {"newquest/story", sender<HttpJsonNewQuestStory>(std::string("../1001")), R"({"story_id":"../1001"})",
         "newquest/story"},
    };
    for (const auto& c : cases) {
        // newquest/enemy occurs twice in the table; without this, onlyRecord would find two
        // records at the second one.
        server().clearRecords();
        // A new delegate for each row makes calls[0] the answer to this row, so the empty tag
        // passed below is enough.
        RecordingDelegate delegate;
        c.send(&delegate, "");
        ASSERT_TRUE(waitForCalls(delegate)) << c.json;
        EXPECT_TRUE(delegate.calls[0].succeeded) << c.json;
        EXPECT_EQ(delegate.calls[0].json, dataFile(std::string("api/") + c.document + ".json")) << c.json;
        EXPECT_EQ(onlyRecord(c.path).getField("json_data"), c.json);
    }
}

// The wave results travel exactly as the caller gave them, whatever the
// quest's wave count.
TEST_F(HttpJsonNewQuestEndpointTest, ResultSendsEachWaveResultItWasGiven)
{
    RecordingDelegate delegate;
    // The last three values differ from each other, so a mix-up among those waves would show, and
    // -5 shows that the values are not clamped to a range.
    sender<HttpJsonNewQuestResultSetting>(std::string("9"), 1, QuestWaveResults{{{1, 1, 1, 0, 2, -5}}})(&delegate, "");
    ASSERT_TRUE(waitForCalls(delegate));
    EXPECT_EQ(onlyRecord("newquest/result_setting").getField("json_data"),
              R"({"battle_id":"9","quest_result":"1","wave1_result":"1","wave2_result":"1","wave3_result":"1",)"
              R"("wave4_result":"0","wave5_result":"2","wave6_result":"-5"})");
}

// The getters read the stand-in's documents by their keys (the misspelt
// names included), and a row or list index past the end reads "" or 0.
TEST_F(HttpJsonNewQuestEndpointTest, GettersReadTheServersDocuments)
{
    HttpDataNewQuestMissionProgressArrayResponse missions;
    // init() takes the JSON text and not a path, so dataFile() reads the file first.
    missions.init(dataFile("api/newquest/mission_progress.json"));
    ASSERT_EQ(missions.getDictsSize(), 5);
    EXPECT_EQ(missions.getMissionId(0), 1);
    EXPECT_EQ(missions.getProgressType(0), "3");
    EXPECT_EQ(missions.getVisibleFlag(4), 0);
    // Five rows have the indexes 0 to 4, so 5 is the first one past the end. A text getter answers
    // "" there; a number getter answers 0, as getQuestId(1) does below for a single row.
    EXPECT_EQ(missions.getProgressType(5), "");

    HttpDataNewQuestInfoProgressArrayResponse quests;
    quests.init(dataFile("api/newquest/progress.json"));
    ASSERT_EQ(quests.getDictsSize(), 1);
    EXPECT_EQ(quests.getQuestId(0), 1);
    EXPECT_EQ(quests.getVisibleFlag(0), 1);
    // A number here, while the missions' getter of the same name gives text, so the two are not
    // interchangeable.
    EXPECT_EQ(quests.getProgressType(0), 0);
    EXPECT_EQ(quests.getVitalityFlag(0), 1);
    EXPECT_EQ(quests.getQuestId(1), 0);

    HttpDataNewQuestFriendArrayResponse friends;
    friends.init(dataFile("api/newquest/friend.json"));
    ASSERT_EQ(friends.getDictsSize(), 3);
    EXPECT_EQ(friends.getUserId(2), "9");
    EXPECT_EQ(friends.getUserName(0), "テストユーザー7");
    EXPECT_EQ(friends.getLevel(1), 77);
    EXPECT_EQ(friends.getFriendType(2), 2);
    EXPECT_EQ(friends.getLeaderCardName(0), "リイネ");
    EXPECT_EQ(friends.getLeaderImgPath(0), "box/");
    EXPECT_EQ(friends.getLeaderImgFile(0), "beast_40.png");
    EXPECT_EQ(friends.getLeaderCardLevel(0), 13);
    EXPECT_EQ(friends.getLeaderAttackValue(0), 2000);
    EXPECT_EQ(friends.getLeaderDefenceValue(0), 500);
    EXPECT_EQ(friends.getLeaderCardMoveType(0), 2);
    EXPECT_EQ(friends.getSkillKeyCnt(0), 2);
    // The first index picks the friend and the second the skill within that friend's list: (0, 1)
    // is the second skill of the first friend.
    EXPECT_EQ(friends.getSkillName(0, 1), "真先攻");
    EXPECT_EQ(friends.getSkillDiscription(0, 0), "前方の敵にダメージを与える");
    EXPECT_EQ(friends.getQuestUseFlag(0, 0), 1);
    // Friend 0 has 2 skills, so skill 2 is past the end of the inner list. The next check leaves
    // the outer list instead: there are 3 friends, and row 3 counts 0 skills.
    EXPECT_EQ(friends.getSkillName(0, 2), "");
    EXPECT_EQ(friends.getSkillKeyCnt(3), 0);

    HttpDataNewQuestDeckSchemeArrayResponse decks;
    decks.init(dataFile("api/newquest/deck_scheme.json"));
    ASSERT_EQ(decks.getDictsSize(), 2);
    EXPECT_EQ(decks.getDeckId(1), "251");
    EXPECT_EQ(decks.getDeckKeyCnt(0), 2);
    // Card getters take the deck and then the card in it. Values that belong to a skill need a
    // third index, as in getSkillName(1, 1, 0): deck 1, card 1, first skill.
    EXPECT_EQ(decks.getCardId(0, 1), 561);
    EXPECT_EQ(decks.getCardName(0, 1), "悪魔");
    EXPECT_EQ(decks.getCardAttribute(0, 1), 3);
    EXPECT_EQ(decks.getPositionNo(0, 1), 25);
    EXPECT_EQ(decks.getImgPath(0, 0), "box/");
    EXPECT_EQ(decks.getImgFile(0, 0), "beast_40.png");
    EXPECT_EQ(decks.getCardLevel(0, 0), 13);
    EXPECT_EQ(decks.getAttackValue(0, 0), 2000);
    EXPECT_EQ(decks.getDefenceValue(0, 0), 500);
    EXPECT_EQ(decks.getCardMoveType(0, 1), 1);
    EXPECT_EQ(decks.getSkillKeyCnt(0, 1), 2);
    EXPECT_EQ(decks.getQuestUseFlag(1, 1, 1), 0);
    EXPECT_EQ(decks.getSkillName(1, 1, 0), "波動砲");
    EXPECT_EQ(decks.getSkillDiscription(1, 0, 1), "先に行動する");
    EXPECT_EQ(decks.getSkillName(1, 2, 0), "");
    // An index that leads nowhere at an outer level must end the lookup as well: with 2 decks,
    // deck 2 has no card to ask, and the skill count is 0.
    EXPECT_EQ(decks.getSkillKeyCnt(2, 0), 0);

    HttpDataNewQuestResultSettingNormalResponse result;
    result.init(dataFile("api/newquest/result_setting.json"));
    // This answer is one object and not a list of rows, so the parsed dictionary is checked in
    // place of a row count.
    ASSERT_NE(result.getDictionary(), nullptr);
    EXPECT_EQ(result.getResultType(), 1);
    EXPECT_EQ(result.getBeforeLevel(), 60);
    EXPECT_EQ(result.getAfterLevel(), 61);
    EXPECT_EQ(result.getGainExp(), 30000);
    EXPECT_EQ(result.getGainGold(), 1250);
    EXPECT_EQ(result.getPlusLovePt(), 10);
    EXPECT_EQ(result.getExpKeyCnt(), 1);
    // The single entry has three different numbers, with the progress of 6600000 between the
    // limits 6520000 and 6940000, so a getter that read a neighbouring key would fail.
    EXPECT_EQ(result.getLowerLimitExp(0), 6520000);
    EXPECT_EQ(result.getHigherLimitExp(0), 6940000);
    EXPECT_EQ(result.getProgressExp(0), 6600000);
    EXPECT_EQ(result.getCharKeyCnt(), 5);
    EXPECT_EQ(result.getImgPath(1), "box/");
    EXPECT_EQ(result.getImgFile(1), "68710.png");
    EXPECT_EQ(result.getCardName(3), "リ稲");
    // The values before and after differ for the same card: attack 2000 and 2100, defence 500 and
    // 520, love points 100 and 110. A getter that read the key of the other state would therefore
    // be noticed.
    EXPECT_EQ(result.getBeforeAttackValue(0), 2000);
    EXPECT_EQ(result.getBeforeDefenceValue(0), 500);
    EXPECT_EQ(result.getBeforeCardLovePt(0), 100);
    EXPECT_EQ(result.getMaxCardLovePt(0), 1000);
    EXPECT_EQ(result.getAfterAttackValue(0), 2100);
    EXPECT_EQ(result.getAfterDefenceValue(0), 520);
    EXPECT_EQ(result.getAfterCardLovePt(0), 110);
    EXPECT_EQ(result.getItemKeyCnt(), 3);
    EXPECT_EQ(result.getItemName(1), "体力回復");
    EXPECT_EQ(result.getItemImgPath(2), "box/");
    EXPECT_EQ(result.getItemImgFile(2), "dragon_40.png");
    EXPECT_EQ(result.getMissionClearKeyCnt(), 2);
    EXPECT_EQ(result.getMissionItemName(0), "初回クリア報酬");
    EXPECT_EQ(result.getMissionItemImgPath(0), "box/");
    EXPECT_EQ(result.getMissionItemImgFile(0), "silver_80.png");
    EXPECT_EQ(result.getMissionItemCount(0), 1);
    // The second reward has another folder, file and count than the first, which catches a getter
    // that ignores its index.
    EXPECT_EQ(result.getMissionItemImgPath(1), "mission_clear/");
    EXPECT_EQ(result.getMissionItemImgFile(1), "ticket_80.png");
    EXPECT_EQ(result.getMissionItemCount(1), 3);
    EXPECT_EQ(result.getCardName(4), "天使");
    // The list has 5 characters, so index 4 above is the last one and 5 is already outside.
    EXPECT_EQ(result.getCardName(5), "");
    // A negative index is out of range too and has to be caught before the list is read.
    EXPECT_EQ(result.getAfterCardLovePt(-1), 0);
}

// Lists that are empty or missing count 0, and their rows read empty.
TEST_F(HttpJsonNewQuestEndpointTest, EmptyAndMissingListsCountZero)
{
    HttpDataNewQuestResultSettingNormalResponse result;
    // Covers three ways of having no rows: mission_clear_key is an empty list, char_key is text
    // where a list is expected, and the item list is not there at all.
    result.init(R"({"result_type":"1","mission_clear_key":[],"char_key":"not a list"})");
    ASSERT_NE(result.getDictionary(), nullptr);
    EXPECT_EQ(result.getMissionClearKeyCnt(), 0);
    EXPECT_EQ(result.getMissionItemName(0), "");
    EXPECT_EQ(result.getCharKeyCnt(), 0);
    EXPECT_EQ(result.getCardName(0), "");
    EXPECT_EQ(result.getItemKeyCnt(), 0);
    EXPECT_EQ(result.getMissionItemCount(0), 0);
    // A plain value whose key is missing reads 0, like a value in a missing row.
    EXPECT_EQ(result.getGainGold(), 0);

    HttpDataNewQuestDeckSchemeArrayResponse decks;
    // Deck 0 has no cards, while deck 1 has one card without skills, so the empty list sits one
    // level deeper there.
    decks.init(R"([{"deck_id":"1","deck_key":[]},{"deck_id":"2","deck_key":[{"card_id":"5","skill_key":[]}]}])");
    ASSERT_EQ(decks.getDictsSize(), 2);
    EXPECT_EQ(decks.getDeckKeyCnt(0), 0);
    // Index 0 is already past the end of an empty list.
    EXPECT_EQ(decks.getCardId(0, 0), 0);
    EXPECT_EQ(decks.getDeckKeyCnt(1), 1);
    EXPECT_EQ(decks.getSkillKeyCnt(1, 0), 0);
    EXPECT_EQ(decks.getQuestUseFlag(1, 0, 0), 0);

    HttpDataNewQuestFriendArrayResponse friends;
    // The row itself exists but has no skill list, so it is the missing key, not the row index,
    // that has to give 0 and "".
    friends.init(R"([{"user_id":"4"}])");
    EXPECT_EQ(friends.getSkillKeyCnt(0), 0);
    EXPECT_EQ(friends.getSkillName(0, 0), "");
}

} // namespace
