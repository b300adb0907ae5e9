#include "QuestScreenFixture.h"

#include "platform/effects/Player.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/ui/Helper.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "quest/QuestFriendScene.h"
#include "quest/QuestMapScene.h"
#include "quest/QuestSelectScene.h"
#include "tools/gameserver/Fault.h"
#include "ui/KanvoHeaderLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkaris::QuestFriendScene;
using velkaris::QuestMapScene;
using velkaris::QuestSelectScene;

// Mission 1's progress: quest 2 cleared but out of vitality, quest 1 twice
// (new, then played), quest 3 not listed, quest 99 not in the quest master.
const char kProgress[] = R"([
    {"quest_id": "2", "visible_flag": "1", "progress_type": "2", "vitality_flag": "0"},
    {"quest_id": "1", "visible_flag": "1", "progress_type": "0", "vitality_flag": "1"},
    {"quest_id": "3", "visible_flag": "0", "progress_type": "1", "vitality_flag": "1"},
    {"quest_id": "1", "visible_flag": "1", "progress_type": "1", "vitality_flag": "1"},
    {"quest_id": "99", "visible_flag": "1", "progress_type": "2", "vitality_flag": "1"}])";

class QuestSelectSceneTest : public QuestScreenFixture {
protected:
    QuestSelectScene* openList(bool returning = false)
    {
        replaceWith(QuestSelectScene::createScene(&m_webView, 1, 1, -100.0f, 110.0f, returning));
        QuestSelectScene* list = running<QuestSelectScene>();
        EXPECT_NE(list, nullptr);
        EXPECT_TRUE(pumpUntil([list] { return list->getQuestListView() != nullptr; }));
        return list;
    }
    static ui::Widget* rowOf(ui::ListView* list, std::size_t item)
    {
        ui::Widget* wrapper = list->getItem(item);
        return wrapper != nullptr && !wrapper->getChildren().empty()
                   ? dynamic_cast<ui::Widget*>(wrapper->getChildren().front())
                   : nullptr;
    }
    static std::string textOf(ui::Widget* row, const std::string& path)
    {
        auto* text = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByPath(row, path));
        return text != nullptr ? text->getString() : "(none)";
    }
    static fx::Player* markOf(ui::Widget* row)
    {
        ui::Widget* holder = ui::Helper::getChildWidgetByName(row, "icon_bg");
        for (eng::Node* child : holder->getChildren()) {
            if (auto* player = dynamic_cast<fx::Player*>(child)) {
                return player;
            }
        }
        return nullptr;
    }
};

// Rows in quest master order, one per listed progress row (a quest listed
// twice has two rows), sliding in 0.05 s apart; their texts and marks by
// progress type; a row out of vitality grey and closed.
TEST_F(QuestSelectSceneTest, TheRowsFollowTheQuestMasterWithTheirMarks)
{
    replaceDocuments({{"api/newquest/progress.json", kProgress}});
    QuestSelectScene* screen = openList();
    ASSERT_NE(screen, nullptr);
    ui::ListView* list = screen->getQuestListView();
    const double drawnAt = now();
    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getContentSize(), eng::Size(640.0f, 1136.0f * 0.7f));
    EXPECT_EQ(list->getAnchorPoint(), eng::Vec2(0.0f, 1.0f));
    EXPECT_EQ(list->getPosition(), eng::Vec2(0.0f, 1136.0f * 0.8f));
    EXPECT_EQ(list->getLocalZOrder(), 30);

    const struct {
        const char* key;
        const char* name;
        bool clear;
        bool iconBg;
        bool animated;
        bool open;
    } rows[] = {
        {"1", "1-1 クエスト", false, true, true, true},
        {"1", "1-1 クエスト", false, false, false, true},
        {"2", "1-2 クエスト", true, true, false, false},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ui::Widget* row = rowOf(list, i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(list->getItem(i)->getName(), rows[i].key);
        EXPECT_EQ(textOf(row, "quest/num"), rows[i].name);
        EXPECT_EQ(textOf(row, "ap/num"), "0");
        EXPECT_EQ(ui::Helper::getChildWidgetByName(row, "clear")->isVisible(), rows[i].clear);
        EXPECT_EQ(ui::Helper::getChildWidgetByName(row, "icon_bg")->isVisible(), rows[i].iconBg);
        fx::Player* mark = markOf(row);
        EXPECT_EQ(mark != nullptr, rows[i].animated);
        if (mark != nullptr) {
            EXPECT_EQ(mark->getPlayAnimeName(), "quest/new");
            EXPECT_TRUE(mark->isPlaying());
        }
        EXPECT_EQ(row->isEnabled(), rows[i].open);
        EXPECT_EQ(row->getColor(), rows[i].open ? eng::Color3B::WHITE : eng::Color3B::GRAY);
        // Starting one visible width to the right, transparent, each 0.05 s
        // after the one before.
        if (i > 0) {
            EXPECT_EQ(row->getPositionX(), 320.0f + 640.0f);
            EXPECT_EQ(row->getOpacity(), 0);
        }
    }
    EXPECT_GT(rowOf(list, 0)->getPositionX(), 320.0f);
    // Row 2 starts 0.10 s after row 0: in place 0.35 s after the drawing.
    while (now() - drawnAt < 0.3) {
        frame();
    }
    EXPECT_EQ(rowOf(list, 0)->getPositionX(), 320.0f);
    EXPECT_GT(rowOf(list, 2)->getPositionX(), 320.0f);
    while (now() - drawnAt < 0.4) {
        frame();
    }
    EXPECT_EQ(rowOf(list, 2)->getPositionX(), 320.0f);
    EXPECT_EQ(rowOf(list, 2)->getOpacity(), 255);
}

// Nothing listed: no row, the container still sized for every progress row.
TEST_F(QuestSelectSceneTest, AnAnswerWithNothingListedLeavesTheListEmpty)
{
    std::string hidden = "[";
    for (int quest = 1; quest <= 7; ++quest) {
        hidden += std::string(quest > 1 ? ", " : "") + "{\"quest_id\": \"" + std::to_string(quest) +
                  "\", \"visible_flag\": \"0\", \"progress_type\": \"0\", \"vitality_flag\": \"1\"}";
    }
    replaceDocuments({{"api/newquest/progress.json", hidden + "]"}});
    QuestSelectScene* screen = openList();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getQuestListView()->getItems().empty());
    EXPECT_EQ(screen->getQuestListView()->getInnerContainerSize(), eng::Size(640.0f, 7 * 150.0f));
}

// Choosing a row: "se/Decision", the row grows, the list fades and 0.2 s
// later the friend choice opens with the progress type of the first row of
// that quest. A second choice meanwhile, and a row out of vitality, choose
// nothing.
TEST_F(QuestSelectSceneTest, ChoosingAQuestOpensTheFriendChoiceOnce)
{
    replaceDocuments({{"api/newquest/progress.json", kProgress}});
    const struct {
        std::size_t row;
        bool opens;
    } cases[] = {{2, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        QuestSelectScene* screen = openList();
        ASSERT_NE(screen, nullptr);
        ui::ListView* list = screen->getQuestListView();
        runFor(0.5);
        takeSounds();
        tap(centreOf(list->getItem(c.row)));
        if (!c.opens) {
            runFor(0.5);
            EXPECT_EQ(running<QuestSelectScene>(), screen);
            EXPECT_EQ(count(takeSounds(), "se/Decision.ogg"), 0);
            continue;
        }
        EXPECT_EQ(count(takeSounds(), "se/Decision.ogg"), 1);
        runFor(0.1);
        tap(centreOf(list->getItem(0)));
        EXPECT_EQ(count(takeSounds(), "se/Decision.ogg"), 0);
        QuestFriendScene* friends = waitForScreen<QuestFriendScene>();
        ASSERT_NE(friends, nullptr);
        EXPECT_EQ(friends->getQuestId(), 1);
        EXPECT_EQ(friends->getQuestProgressType(), 0);
        EXPECT_EQ(friends->getMissionId(), 1);
        EXPECT_EQ(friends->getMapId(), 1);
        EXPECT_EQ(friends->getSpot(), eng::Vec2(-100.0f, 110.0f));
        runFor(0.5);
        ASSERT_TRUE(settle());
        EXPECT_EQ(requests("newquest/friend"), 1u);
    }
}

// Back: a black curtain fades in over 0.2 s, then the quest map; a second
// back tap meanwhile changes nothing.
TEST_F(QuestSelectSceneTest, BackReturnsToTheQuestMapBehindACurtain)
{
    QuestSelectScene* screen = openList();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(settle());
    ui::Widget* header = screen->getHeader()->getLayout();
    tapWidget(header, "back");
    eng::Node* curtain = screen->getChildByTag(QuestSelectScene::kCurtainTag);
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->getOpacity(), 0);
    EXPECT_EQ(curtain->getLocalZOrder(), 39);
    runFor(0.1);
    tapWidget(header, "back");
    EXPECT_EQ(screen->getChildByTag(QuestSelectScene::kCurtainTag), curtain);
    QuestMapScene* map = waitForScreen<QuestMapScene>();
    ASSERT_NE(map, nullptr);
    runFor(0.5);
    ASSERT_TRUE(settle());
    EXPECT_EQ(requests("newquest/mission_progress"), 1u);
}

// The whole map picture as background: fading in over 0.2 s, or at once when
// the friend choice returns.
TEST_F(QuestSelectSceneTest, TheMapPictureFadesInUnlessReturning)
{
    for (const bool returning : {false, true}) {
        SCOPED_TRACE(returning);
        QuestSelectScene* screen = openList(returning);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->getBackground(), nullptr);
        EXPECT_EQ(screen->getBackground()->getPosition(), eng::Vec2(-100.0f, 110.0f));
        EXPECT_EQ(screen->getBackground()->getLocalZOrder(), 20);
        runFor(0.25);
        EXPECT_EQ(screen->getBackground()->getOpacity(), 255);
        ASSERT_TRUE(settle());
    }
}

// A failed request only logs (the dialog is the manager's); refusing to
// reconnect pops the list and opens my page.
TEST_F(QuestSelectSceneTest, RefusingToReconnectOpensMyPage)
{
    server().setFault("newquest/progress", gameserver::Fault::status(500));
    push(QuestSelectScene::createScene(&m_webView, 1, 1, 0.0f, 0.0f, false));
    QuestSelectScene* screen = running<QuestSelectScene>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(
        pumpUntil([] { return logged("QuestSelectScene::onHttpJsonRequestFailed_QuestSelectInitNetworkManager"); }));
    ASSERT_TRUE(settle());
    answerReconnect(screen, false);
    EXPECT_TRUE(isBackOnWebView());
    EXPECT_EQ(m_webView.calls, (std::vector<std::string>{"2 "}));
}

} // namespace
