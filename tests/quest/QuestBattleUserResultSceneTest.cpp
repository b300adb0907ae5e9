#include "QuestScreenFixture.h"

#include "api/SingletonUserCache.h"
#include "api/requests/HttpJsonNewQuestResultSetting.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Label.h"
#include "platform/ui/Helper.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "quest/QuestBattleUserResultScene.h"
#include "quest/QuestNormalWinResultScene.h"
#include "store/S2logModel.h"
#include "tools/gameserver/Fault.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace velkaris {
class QuestBattleModel;
class QuestNormalBattleInputDto;
} // namespace velkaris

namespace {

using velkaris::QuestBattleUserResultScene;
using velkaris::QuestNormalWinResultScene;

struct CardResult {
    const char* file;
    int attack; // before, after
    int attackAfter;
    int loveBefore;
    int loveAfter;
};

std::string expRow(int lower, int higher, int progress)
{
    return "{\"lower_limit_exp\": \"" + std::to_string(lower) + "\", \"higher_limit_exp\": \"" +
           std::to_string(higher) + "\", \"progress_exp\": \"" + std::to_string(progress) + "\"}";
}

std::string result(const std::vector<std::string>& expRows, int gold, int plusLove,
                   const std::vector<CardResult>& cards)
{
    std::string text = "{\"result_type\": \"1\", \"before_level\": \"60\", \"after_level\": \"" +
                       std::to_string(60 + (expRows.empty() ? 0 : static_cast<int>(expRows.size()) - 1)) +
                       "\", \"gain_exp\": \"300\", \"gain_gold\": \"" + std::to_string(gold) +
                       "\", \"plus_love_pt\": \"" + std::to_string(plusLove) + "\", \"exp_key\": [";
    for (std::size_t i = 0; i < expRows.size(); ++i) {
        text += (i > 0 ? ", " : "") + expRows[i];
    }
    text += "], \"char_key\": [";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const CardResult& c = cards[i];
        text += std::string(i > 0 ? ", " : "") + "{\"img_path\": \"box/\", \"img_file\": \"" + c.file +
                "\", \"card_name\": \"card " + std::to_string(i) + "\", \"before_attack_value\": \"" +
                std::to_string(c.attack) + "\", \"after_attack_value\": \"" + std::to_string(c.attackAfter) +
                "\", \"before_defence_value\": \"500\", \"after_defence_value\": \"500\", \"before_card_love_pt\": \"" +
                std::to_string(c.loveBefore) + "\", \"after_card_love_pt\": \"" + std::to_string(c.loveAfter) +
                "\", \"max_card_love_pt\": \"1000\"}";
    }
    return text + "], \"item_key\": [], \"mission_clear_key\": []}";
}

// Love points 7 over (3, 0, 4, 0, 0); attack up on cards 0 and 2.
std::string sevenLovePoints(int gold = 250)
{
    // 55 of 100 filled in 11 steps of exactly 5.
    return result({expRow(0, 100, 55)}, gold, 7,
                  {{"beast_40.png", 2000, 2100, 100, 103},
                   {"dragon_40.png", 2000, 2000, 100, 100},
                   {"beast_40.png", 1500, 1550, 200, 204},
                   {"dragon_40.png", 2000, 2000, 100, 100},
                   {"beast_40.png", 2000, 2000, 100, 100}});
}

class QuestBattleUserResultSceneTest : public QuestScreenFixture {
protected:
    // Battle B1 of quest 4 with friend 7: waves won, won, lost.
    WonBattle battle(bool tutorial = false) { return wonBattle("B1", 4, "7", tutorial, {1, 1, 0}); }
    QuestBattleUserResultScene* openResult(const std::string& document, bool tutorial = false)
    {
        if (!document.empty()) {
            replaceDocuments({{"api/newquest/result_setting.json", document}});
        }
        m_battle = battle(tutorial);
        replaceWith(QuestBattleUserResultScene::createScene(&m_webView, m_battle.input, m_battle.model));
        QuestBattleUserResultScene* page = running<QuestBattleUserResultScene>();
        EXPECT_NE(page, nullptr);
        EXPECT_TRUE(pumpUntil([page] { return page->getResultResponse() != nullptr; }));
        return page;
    }
    // A tap on the page (its layout takes every tap).
    static void tapPage() { tap(eng::Vec2(320.0f, 300.0f)); }
    static std::string text(QuestBattleUserResultScene* page, int slot, const char* name)
    {
        auto* label = dynamic_cast<ui::Text*>(ui::Helper::getChildWidgetByName(page->getCharaLayout(slot), name));
        return label != nullptr ? label->getString() : "(none)";
    }
    static std::string resultText(QuestBattleUserResultScene* page, const char* name)
    {
        eng::Node* layout = page->getChildByName("Result_quest_result");
        auto* label = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByPath(layout, name));
        return label != nullptr ? label->getString() : "(none)";
    }

    WonBattle m_battle;
};

// The battle records go first, then the result: battle id, quest result 1
// and the six wave results; the quest id and the friend are not sent. In the
// tutorial the records are deleted first and save point 2 is stored.
TEST_F(QuestBattleUserResultSceneTest, TheResultIsSentWithTheBattlesValues)
{
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        const std::string record = velkaris::S2logModel::getS2logFullPath("20240101", 0, 0, 0);
        velkaris::S2logModel::saveS2Log(record, "20240101", 1, 3, "error", "", 0, 0, 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0,
                                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        velkaris::SingletonUserCache::getInstance()->setTutorialSavePoint(1);
        QuestBattleUserResultScene* page = openResult("", tutorial);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(settle());
        const std::vector<gameserver::RequestRecord> records = server().getRecords();
        std::vector<std::string> paths;
        for (const gameserver::RequestRecord& r : records) {
            if (r.getPath().rfind("media/", 0) != 0 && r.getPath() != "user/json/get_header") {
                paths.push_back(r.getPath());
            }
        }
        ASSERT_GE(paths.size(), 2u);
        EXPECT_EQ(paths[0], "s2log/quest/battle/set_data");
        EXPECT_EQ(paths[1], "newquest/result_setting");
        const gameserver::RequestRecord sent = server().getRecords("newquest/result_setting").front();
        EXPECT_EQ(sent.getField("json_data"),
                  "{\"battle_id\":\"B1\",\"quest_result\":\"1\",\"wave1_result\":\"1\",\"wave2_result\":\"1\","
                  "\"wave3_result\":\"0\",\"wave4_result\":\"2\",\"wave5_result\":\"2\",\"wave6_result\":\"2\"}");
        const std::string upload = server().getRecords("s2log/quest/battle/set_data").front().getField("mp");
        EXPECT_EQ(upload.find("error") != std::string::npos, !tutorial) << upload;
        EXPECT_EQ(velkaris::SingletonUserCache::getInstance()->getTutorialSavePoint(), tutorial ? 2 : 1);
        server().clearRecords();
    }
}

// Taps count once every shown card picture has settled: with six card rows
// only five have a slot, so five pictures are awaited; a picture without a
// name is settled at once. No love points won: the none frame, the slots
// hidden, taps at once.
TEST_F(QuestBattleUserResultSceneTest, TheTapGateWaitsForTheShownCardPicturesOnly)
{
    std::vector<CardResult> six(6, CardResult{"beast_40.png", 2000, 2000, 100, 101});
    six[3].file = "";
    hold("media/ios_velka/box/beast_40.png");
    QuestBattleUserResultScene* page = openResult(result({expRow(0, 100, 50)}, 0, 5, six));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getImageLoadCounter().getTotal(), 5);
    EXPECT_FALSE(page->isNextEnabled());
    release("media/ios_velka/box/beast_40.png");
    ASSERT_TRUE(pumpUntil([page] { return page->isNextEnabled(); }));
    EXPECT_EQ(page->getImageLoadCounter().getCount(), 5);
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(text(page, slot, "name"), "card " + std::to_string(slot - 1));
    }
    ASSERT_TRUE(settle());

    QuestBattleUserResultScene* none =
        openResult(result({expRow(0, 100, 50)}, 0, 0, {{"beast_40.png", 2000, 2000, 100, 100}}));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isNextEnabled());
    bool framed = false;
    for (eng::Node* child : none->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        if (sprite != nullptr && sprite->getFileName() == "images/battle_result_none_frame.png") {
            framed = true;
            auto* label = dynamic_cast<eng::Label*>(sprite->getChildren().front());
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), "このバトルでは愛情度を獲得できません");
            EXPECT_EQ(label->getSystemFontSize(), 26.0f);
        }
    }
    EXPECT_TRUE(framed);
    EXPECT_FALSE(none->getCharaLayout(1)->getParent()->isVisible());
}

// The step machine walked by taps: each running step is finished at once by
// a tap, with "se/Decision", and the tap after the last opens the item page
// with the battle and the result.
TEST_F(QuestBattleUserResultSceneTest, EachTapFinishesTheRunningStep)
{
    QuestBattleUserResultScene* page = openResult(sevenLovePoints());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpUntil([page] { return page->isNextEnabled(); }));
    EXPECT_EQ(page->getStep(), 2) << "step 1 passes at once";
    EXPECT_EQ(resultText(page, "exp/exp_plus"), "+300");
    EXPECT_EQ(resultText(page, "user_level"), "60");
    EXPECT_FLOAT_EQ(page->getExpBar()->getPercent(), 0.0f);
    takeSounds();
    const struct {
        int stepAfter;
        const char* gold;
        const char* lovePlus;
    } taps[] = {
        {4, "0", "7"},
        {6, "250", "0"},
        {7, "250", "0"},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.stepAfter);
        tapPage();
        EXPECT_EQ(page->getStep(), t.stepAfter);
        EXPECT_EQ(count(takeSounds(), "se/Decision.ogg"), 1);
        EXPECT_EQ(page->getGoldText()->getString(), t.gold);
        EXPECT_EQ(resultText(page, "lovept_plus"), t.lovePlus);
    }
    // The bar jumped to its row's end; the cards' values are final at once.
    EXPECT_FLOAT_EQ(page->getExpBar()->getPercent(), 55.0f);
    EXPECT_EQ(text(page, 1, "attack"), "2100");
    EXPECT_EQ(text(page, 3, "attack"), "1550");
    EXPECT_EQ(text(page, 2, "attack"), "2000");
    EXPECT_EQ(text(page, 1, "lovept"), "103");
    EXPECT_EQ(text(page, 3, "lovept"), "204");
    EXPECT_EQ(text(page, 2, "lovept"), "100");
    velkaris::HttpDataNewQuestResultSettingNormalResponse* answer = page->getResultResponse();
    tapPage();
    QuestNormalWinResultScene* items = waitForScreen<QuestNormalWinResultScene>();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getResultResponse(), answer);
    EXPECT_EQ(items->getBattle().battleId, "B1");
    EXPECT_EQ(items->getBattle().inputDto, m_battle.input);
    EXPECT_EQ(items->getBattle().battleModel, m_battle.model);
}

// Without taps: the box pops, the bar fills ("se/details" per tick),
// the gold counts up in groups of five ticks with a coin sound per group,
// then the cards' values rise and the love points go out one at a time,
// serving the slots 1, 2, 3, 4, 5, 1 ... with something left, until step 7.
TEST_F(QuestBattleUserResultSceneTest, TheStepsRunToTheEndByThemselves)
{
    QuestBattleUserResultScene* page = openResult(sevenLovePoints());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(logged("★★★★★★★★★★★★★★★★★ お金 : 250(12up) 5"));
    takeSounds();
    runFor(1.3);
    EXPECT_EQ(page->getStep(), 4);
    EXPECT_FLOAT_EQ(page->getExpBar()->getPercent(), 55.0f);
    // 11 ticks fill the row; the rest of the 15 find it full.
    std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(count(sounds, "se/details.ogg"), 11);
    // Five groups of 0.25 s and 0.5 s more.
    runFor(1.8);
    EXPECT_EQ(page->getGoldText()->getString(), "250");
    sounds = takeSounds();
    EXPECT_EQ(count(sounds, "se/gold_drop.ogg"), 4) << "the last group only caps the count";
    EXPECT_EQ(page->getStep(), 6);
    EXPECT_EQ(count(sounds, "se/item_get01.ogg"), 1);
    // The first hand-out went to slot 1.
    EXPECT_EQ(text(page, 1, "lovept"), "101");
    runFor(0.9);
    EXPECT_EQ(page->getStep(), 7);
    EXPECT_EQ(page->getRemainingLovePt(), 0);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(page->getLovePtPerSlot(slot), 0) << slot;
    }
    EXPECT_EQ(text(page, 1, "lovept"), "103");
    EXPECT_EQ(text(page, 3, "lovept"), "204");
    EXPECT_EQ(resultText(page, "lovept_plus"), "0");
}

// Gold: steps of a twentieth of the gain (at least 1), groups of five.
TEST_F(QuestBattleUserResultSceneTest, TheGoldCountUpSteps)
{
    const struct {
        int gain;
        const char* line;
    } cases[] = {{250, "250(12up) 5"},
                 {7, "7(1up) 2"},
                 {1250, "1250(62up) 5"},
                 {2147483647, "2147483647(107374182up) 5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gain);
        QuestBattleUserResultScene* page = openResult(sevenLovePoints(c.gain));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(logged(std::string("★★★★★★★★★★★★★★★★★ お金 : ") + c.line));
        runFor(1.3 + 0.25 * 5 + 0.6);
        EXPECT_EQ(page->getGoldText()->getString(), std::to_string(c.gain));
        ASSERT_TRUE(settle());
        server().clearRecords();
    }
    // No gold: no count-up, and step 4 waits for a tap.
    QuestBattleUserResultScene* page = openResult(sevenLovePoints(0));
    ASSERT_NE(page, nullptr);
    runFor(3.0);
    EXPECT_EQ(page->getStep(), 4);
    EXPECT_EQ(page->getGoldText()->getString(), "0");
}

// Love points by the million ("plus_love_pt" and the cards' love from the
// server): the hand-out still lasts about 0.75 s, costs no more than a
// handful of rounds, and ends as handing them out one by one would: slots
// served in turn from slot 1, a card that lost love taking its turns without
// a point, the rest of the count dropped once every slot is served.
TEST_F(QuestBattleUserResultSceneTest, MillionsOfLovePointsAreHandedOutInAFewRounds)
{
    const struct {
        const char* name;
        int plusLove;
        std::vector<CardResult> cards;
        std::vector<std::string> shown; // slots 1 to 3
        std::vector<int> left;          // slots 1 to 3
    } cases[] = {
        {"more points than the cards take",
         30000000,
         {{"beast_40.png", 2000, 2000, 100, 103}, {"dragon_40.png", 2000, 2000, 100, 100},
          {"beast_40.png", 2000, 2000, 200, 204}},
         {"103", "(unchanged)", "204"},
         {0, 0, 0}},
        {"fewer points than the cards take",
         1000001,
         {{"beast_40.png", 2000, 2000, 0, 1000000}, {"dragon_40.png", 2000, 2000, 100, 90},
          {"beast_40.png", 2000, 2000, 0, 1000000}},
         {"333334", "(unchanged)", "333333"},
         {666666, -10, 666667}},
        {"the int maximum",
         2147483647,
         {{"beast_40.png", 2000, 2000, 0, 2000000000}, {"dragon_40.png", 2000, 2000, 0, 0},
          {"beast_40.png", 2000, 2000, 5, 6}},
         {"2000000000", "(unchanged)", "6"},
         {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuestBattleUserResultScene* page = openResult(result({expRow(0, 100, 55)}, 250, c.plusLove, c.cards));
        ASSERT_NE(page, nullptr);
        const std::string before = text(page, 2, "lovept");
        ASSERT_TRUE(pumpUntil([page] { return page->getStep() == 6; }));
        const auto started = std::chrono::steady_clock::now();
        runFor(0.9);
        const double spent =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_LT(spent, 5.0) << "seconds of work for 0.9 s of hand-out";
        EXPECT_EQ(page->getStep(), 7);
        EXPECT_EQ(page->getRemainingLovePt(), 0);
        EXPECT_EQ(resultText(page, "lovept_plus"), "0");
        for (int slot = 1; slot <= 3; ++slot) {
            SCOPED_TRACE(slot);
            const std::string shown = c.shown[static_cast<std::size_t>(slot - 1)];
            EXPECT_EQ(text(page, slot, "lovept"), shown == "(unchanged)" ? before : shown);
            EXPECT_EQ(page->getLovePtPerSlot(slot - 1), c.left[static_cast<std::size_t>(slot - 1)]);
        }
        ASSERT_TRUE(settle());
        server().clearRecords();
    }
}

// Three experience rows: the bar empties and refills twice with a level up
// each time; a tap during the fill shows the last row with one level up.
TEST_F(QuestBattleUserResultSceneTest, EachExperienceRowBeyondTheFirstIsALevelUp)
{
    const std::string threeRows =
        result({expRow(0, 1000, 1000), expRow(0, 1000, 1000), expRow(0, 1000, 500)}, 10, 0, {});
    QuestBattleUserResultScene* page = openResult(threeRows);
    ASSERT_NE(page, nullptr);
    takeSounds();
    runFor(1.3);
    EXPECT_EQ(page->getExpRowIndex(), 3);
    EXPECT_EQ(count(takeSounds(), "voice/levelup.ogg"), 2);
    EXPECT_EQ(resultText(page, "user_level"), "62");
    EXPECT_FALSE(page->getExpBeforeBar()->isVisible());
    ASSERT_TRUE(settle());

    page = openResult(threeRows);
    ASSERT_NE(page, nullptr);
    takeSounds();
    runFor(0.6);
    tapPage();
    std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(count(sounds, "voice/levelup.ogg"), 1);
    EXPECT_EQ(count(sounds, "se/Decision.ogg"), 1);
    EXPECT_FLOAT_EQ(page->getExpBar()->getPercent(), 50.0f);
    EXPECT_EQ(resultText(page, "user_level"), "62");
    EXPECT_EQ(page->getStep(), 4);
}

// Refusing to reconnect after a failed result: my page. It ends the battle:
// the input object goes, and the battle model's travelling reference.
TEST_F(QuestBattleUserResultSceneTest, RefusingToReconnectEndsTheBattleAndOpensMyPage)
{
    server().setFault("newquest/result_setting", gameserver::Fault::status(500));
    const WonBattle won = battle();
    velkaris::QuestBattleModel* model = won.model;
    push(QuestBattleUserResultScene::createScene(&m_webView, won.input, won.model));
    QuestBattleUserResultScene* page = running<QuestBattleUserResultScene>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpUntil([this] { return requests("newquest/result_setting") == 1; }));
    ASSERT_TRUE(settle());
    runFor(0.2);
    EXPECT_EQ(model->getReferenceCount(), 2u);
    answerReconnect(page, false);
    EXPECT_TRUE(isBackOnWebView());
    EXPECT_EQ(m_webView.calls, (std::vector<std::string>{"2 "}));
    EXPECT_EQ(model->getReferenceCount(), 1u) << "the page let the battle go";
}

// The trace: the records the page sends first, then what the server
// returned, in three lines; a second answer is no second result.
TEST_F(QuestBattleUserResultSceneTest, TheTraceHoldsTheRecordsSentAndWhatTheServerReturned)
{
    velkaris::S2logModel::saveS2Log(velkaris::S2logModel::getS2logFullPath("20240101", 0, 0, 0), "20240101", 1, 3,
                                    "error", "", 0, 0, 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    QuestBattleUserResultScene* page = openResult("");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(settle());
    auto* again = new velkaris::HttpDataNewQuestResultSettingNormalResponse();
    again->init(result({expRow(0, 100, 55)}, 5, 0, {}));
    page->onHttpJsonRequestSuccess_QuestNormalWinResultInitNetworkManager(again);
    std::vector<std::string> lines;
    for (const eng::Trace::Entry& entry : eng::Trace::getInstance()->getEntries()) {
        if (entry.category == "records" || entry.category == "result") {
            lines.push_back(entry.category + " " + entry.text);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "records 1 battle record sent",
                         "result experience +30000, level 60 → 61, gold +1250, love points +10",
                         "result items: 回復薬1, 体力回復, MP回復",
                         "result mission clear rewards: 初回クリア報酬 ×1, ミッション達成報酬 ×3",
                     }));
}

} // namespace
