#include "QuestScreenFixture.h"

#include "api/SingletonUserCache.h"
#include "platform/effects/Player.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/ui/Helper.h"
#include "platform/ui/Text.h"
#include "quest/QuestMapScene.h"
#include "quest/QuestSelectScene.h"
#include "store/QuestMissionSettingManager.h"
#include "tools/gameserver/Fault.h"
#include "ui/KanvoFooterLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkaris::QuestMapScene;
using velkaris::QuestSelectScene;
using velkaris::SingletonUserCache;

const eng::Vec2 kMarkerOffset(-17.0f, 30.0f);

class QuestMapSceneTest : public QuestScreenFixture {
protected:
    // The map pushed over the web view stand-in, its answer shown.
    QuestMapScene* openMap(bool missionClear = false)
    {
        push(QuestMapScene::createScene(&m_webView, missionClear, false, {}));
        QuestMapScene* map = running<QuestMapScene>();
        EXPECT_NE(map, nullptr);
        EXPECT_TRUE(pumpUntil([this] { return requests("newquest/mission_progress") == 1; }));
        EXPECT_TRUE(settle());
        frame();
        return map;
    }

    static ui::Widget* spot(QuestMapScene* map, const std::string& name)
    {
        return ui::Helper::getChildWidgetByName(map->getMapImage(), name);
    }
    static ui::Widget* buttonOf(ui::Widget* spot) { return ui::Helper::getChildWidgetByName(spot, "button"); }
    // The badge sprite a spot holds, or null.
    static eng::Sprite* badgeOf(ui::Widget* spot)
    {
        for (eng::Node* child : spot->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            if (sprite != nullptr && sprite->getFileName() == "ccs/Map1Ui_1/battle_map_icon_new.png") {
                return sprite;
            }
        }
        return nullptr;
    }
    static fx::Player* iconOf(ui::Widget* button)
    {
        for (eng::Node* child : button->getChildren()) {
            if (auto* player = dynamic_cast<fx::Player*>(child)) {
                return player;
            }
        }
        return nullptr;
    }
    static void drag(const eng::Vec2& from, const eng::Vec2& to)
    {
        eng::InputDriver* input = eng::InputDriver::getInstance();
        input->touchBegan(1, from.x, from.y);
        frame();
        input->touchMoved(1, to.x, to.y);
        frame();
        input->touchEnded(1, to.x, to.y);
        frame();
    }
};

// The stand-in's answer: missions 1 to 4 shown (progress 3, 2, 2, 0), 5
// hidden. Progress 3 has no badge; 0 has the animated icon only after a
// cleared mission; the others the badge picture over a transparent button.
TEST_F(QuestMapSceneTest, SpotsRoadsAndBadgesFollowTheMissionProgress)
{
    for (const bool missionClear : {false, true}) {
        SCOPED_TRACE(missionClear ? "after a cleared mission" : "plain");
        QuestMapScene* map = openMap(missionClear);
        ASSERT_NE(map, nullptr);
        const struct {
            const char* spot;
            const char* road;
            bool shown;
            bool badge;
        } rows[] = {
            {"mission001", nullptr, true, false},      {"mission002", "roadTo002", true, true},
            {"mission003", "roadTo003", true, true},   {"mission004", "roadTo004", true, !missionClear},
            {"mission005", "roadTo005", false, false},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.spot);
            ui::Widget* widget = spot(map, row.spot);
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->isVisible(), row.shown);
            if (row.road != nullptr) {
                EXPECT_EQ(spot(map, row.road)->isVisible(), row.shown);
            }
            eng::Sprite* badge = badgeOf(widget);
            EXPECT_EQ(badge != nullptr, row.badge);
            if (badge != nullptr) {
                EXPECT_EQ(badge->getPosition(), buttonOf(widget)->getPosition());
                EXPECT_EQ(buttonOf(widget)->getOpacity(), 0);
            }
        }
        EXPECT_EQ(buttonOf(spot(map, "mission001"))->getOpacity(), 255);
        fx::Player* icon = iconOf(buttonOf(spot(map, "mission004")));
        EXPECT_EQ(icon != nullptr, missionClear);
        if (icon != nullptr) {
            EXPECT_EQ(icon->getPlayAnimeName(), "map/icon");
            EXPECT_EQ(icon->getPosition(), eng::Vec2(50.0f, 23.0f));
        }
        // The spots carry their mission's id and texts.
        ui::Widget* first = spot(map, "mission001");
        EXPECT_EQ(first->getTag(), 1);
        EXPECT_EQ(buttonOf(first)->getTag(), 1);
        auto* title = dynamic_cast<ui::Text*>(ui::Helper::getChildWidgetByName(first, "mission"));
        auto* name = dynamic_cast<ui::Text*>(ui::Helper::getChildWidgetByName(first, "name"));
        ASSERT_NE(title, nullptr);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(title->getString(), "ミッション1");
        EXPECT_EQ(name->getString(), "リイネの野望");
        EXPECT_EQ(name->getOutlineSize(), 1);
        EXPECT_EQ(name->getShadowOffset(), eng::Size(2.0f, -2.0f));
        // The marker stands on spot 1.
        ASSERT_NE(map->getMapPointSprite(), nullptr);
        EXPECT_TRUE(map->getMapPointSprite()->isVisible());
        EXPECT_EQ(map->getMapPointSprite()->getPosition(), first->getPosition() + kMarkerOffset);
        eng::Director::getInstance()->popScene();
        ASSERT_TRUE(settle());
        frame();
        server().clearRecords();
    }
}

// The stored spot: 1 when none is stored, 1 (and stored) when not below the
// mission master's row count, the first shown spot when it names no spot of
// the map. Master rows that name no widget, or none, make no spot and break
// nothing.
TEST_F(QuestMapSceneTest, TheStoredSpotIsClampedAndFallsBackToAShownSpot)
{
    ASSERT_TRUE(velkaris::QuestMissionSettingManager::getInstance()->init(R"([
        {"mission_id": "1", "map_id": "1", "mission_button_layout_id": "mission001", "mission_road_id": "",
         "mission_name1": "a", "mission_name2": "b"},
        {"mission_id": "2", "map_id": "1", "mission_button_layout_id": "mission002", "mission_road_id": "roadTo002",
         "mission_name1": "a", "mission_name2": "b"},
        {"mission_id": "3", "map_id": "1", "mission_button_layout_id": "nowhere", "mission_road_id": "noroad",
         "mission_name1": "a", "mission_name2": "b"},
        {"mission_id": "4", "map_id": "2", "mission_button_layout_id": "mission004", "mission_road_id": "roadTo004",
         "mission_name1": "a", "mission_name2": "b"},
        {"mission_id": "5", "map_id": "1", "mission_button_layout_id": "", "mission_road_id": "",
         "mission_name1": "a", "mission_name2": "b"},
        {"mission_id": "6", "map_id": "1", "mission_button_layout_id": "mission005", "mission_road_id": "roadTo005",
         "mission_name1": "a", "mission_name2": "b"}])"));
    replaceDocuments({{"api/newquest/mission_progress.json", R"([
        {"mission_id": "2", "visible_flag": "1", "progress_type": "2"},
        {"mission_id": "3", "visible_flag": "1", "progress_type": "0"},
        {"mission_id": "1", "visible_flag": "1", "progress_type": "3"},
        {"mission_id": "4", "visible_flag": "0", "progress_type": "2"},
        {"mission_id": "6", "visible_flag": "1", "progress_type": "2"},
        {"mission_id": "9", "visible_flag": "1", "progress_type": "2"}])"}});
    const struct {
        int stored; // 0: nothing stored
        int current;
        int storedAfter;
    } cases[] = {
        {0, 1, 1},
        {2, 2, 2},
        // Six master rows: mission 6 is clamped like any id from 6 on.
        {6, 1, 1},
        {7, 1, 1},
        // Mission 3's spot is not on the map: the first spot shown stands in.
        {3, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SingletonUserCache* cache = SingletonUserCache::getInstance();
        if (c.stored == 0) {
            cache->clearCurrentQuestMapPosition(1);
        } else {
            cache->setCurrentQuestMapPosition(1, c.stored);
        }
        QuestMapScene* map = openMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getCurrentSpot(), c.current);
        EXPECT_EQ(cache->getCurrentQuestMapPosition(1), c.storedAfter);
        ui::Widget* shown = map->getMapImage()->getChildByTag(c.current) != nullptr
                                ? dynamic_cast<ui::Widget*>(map->getMapImage()->getChildByTag(c.current))
                                : nullptr;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(map->getMapPointSprite()->getPosition(), shown->getPosition() + kMarkerOffset);
        // Mission 4 is of another map and hidden; the row without a layout id hid nothing.
        EXPECT_FALSE(spot(map, "mission004")->isVisible());
        EXPECT_EQ(spot(map, "mission004")->getTag(), -1);
        EXPECT_TRUE(spot(map, "mission005")->isVisible());
        EXPECT_TRUE(spot(map, "roadTo005")->isVisible());
        eng::Director::getInstance()->popScene();
        ASSERT_TRUE(settle());
        frame();
        server().clearRecords();
    }
}

// Visible 640x1136, picture 1280x2000: the picture's left edge never passes
// 0, its right edge never the visible width, and at most 110 points stay
// uncovered at the bottom and the top.
TEST_F(QuestMapSceneTest, DraggingKeepsThePictureWithinTheVisibleArea)
{
    QuestMapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    ui::Widget* image = map->getMapImage();
    ASSERT_EQ(image->getContentSize(), eng::Size(1280.0f, 2000.0f));
    // Spot 1's button centre lies left of and below the centre: the limits hold.
    EXPECT_EQ(image->getPosition(), eng::Vec2(0.0f, 110.0f));
    const struct {
        eng::Vec2 by;
        eng::Vec2 at;
    } drags[] = {
        {eng::Vec2(-300.0f, 0.0f), eng::Vec2(-300.0f, 110.0f)},
        {eng::Vec2(-3000.0f, 0.0f), eng::Vec2(-640.0f, 110.0f)},
        {eng::Vec2(0.0f, -500.0f), eng::Vec2(-640.0f, -390.0f)},
        {eng::Vec2(0.0f, -3000.0f), eng::Vec2(-640.0f, -974.0f)},
        {eng::Vec2(3000.0f, 3000.0f), eng::Vec2(0.0f, 110.0f)},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(std::to_string(d.by.x) + ", " + std::to_string(d.by.y));
        const eng::Vec2 from(100.0f, 640.0f);
        drag(from, from + d.by);
        EXPECT_EQ(image->getPosition(), d.at);
    }
    // Centring on spot 3 (at (900, 900), its button 100 x 80) within the limits.
    map->moveSpotCenterScreen(3);
    EXPECT_EQ(image->getPosition(), eng::Vec2(-630.0f, -372.0f));
    // "main" centres on the stored spot again.
    tapWidget(ui::Helper::seekWidgetByPath(map->getChildByTag(QuestMapScene::kRootTag), "menu"), "main");
    EXPECT_EQ(image->getPosition(), eng::Vec2(0.0f, 110.0f));
    EXPECT_TRUE(logged("QuestMapScene::onClickMain"));
}

// The marker's spot opens at once; another spot makes the marker walk there
// (0.5 s), is stored and opens 1 s after the tap. A second tap on the new
// spot during the walk opens it at once and the walk's own opening is
// refused; a tap on a third spot does not cancel the first walk.
TEST_F(QuestMapSceneTest, TappingSpotsWalksTheMarkerAndOpensTheQuestList)
{
    // Centred on spot 1 the picture stands at (0, 110), on spot 2 at (-230, -172).
    const eng::Vec2 onSpot1(0.0f, 110.0f);
    const eng::Vec2 onSpot2(-230.0f, -172.0f);
    const struct {
        const char* name;
        std::vector<std::pair<double, const char*>> taps; // (virtual time after the first, spot)
        int opened;
        double openedAfter; // seconds after the first tap, within a frame or two
        eng::Vec2 mapAt;    // the picture's position handed to the list
        int stored;
    } cases[] = {
        {"the marker's spot", {{0.0, "mission001"}}, 1, 0.35, onSpot1, 1},
        {"another spot", {{0.0, "mission002"}}, 2, 1.35, onSpot2, 2},
        {"the new spot again during the walk", {{0.0, "mission002"}, {0.3, "mission002"}}, 2, 0.65, onSpot2, 2},
        {"a third spot during the walk", {{0.0, "mission002"}, {0.2, "mission001"}}, 2, 1.35, onSpot1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SingletonUserCache::getInstance()->setCurrentQuestMapPosition(1, 1);
        QuestMapScene* map = openMap();
        ASSERT_NE(map, nullptr);
        const double start = now();
        for (const auto& t : c.taps) {
            while (now() - start < t.first - 1e-6) {
                frame();
            }
            tapWidget(spot(map, t.second), "button");
        }
        if (c.taps.size() == 1 && c.opened == 2) {
            runFor(0.5);
            EXPECT_EQ(map->getMapPointSprite()->getPosition(), spot(map, "mission002")->getPosition() + kMarkerOffset);
        }
        QuestSelectScene* list = waitForScreen<QuestSelectScene>();
        ASSERT_NE(list, nullptr);
        EXPECT_NEAR(now() - start, c.openedAfter, 0.05);
        EXPECT_EQ(list->getMissionId(), c.opened);
        EXPECT_EQ(list->getMapId(), 1);
        EXPECT_EQ(list->getSpot(), c.mapAt);
        EXPECT_FALSE(list->isReturning());
        EXPECT_EQ(SingletonUserCache::getInstance()->getCurrentQuestMapPosition(1), c.stored);
        // One list, whatever else the taps and the walks asked for.
        runFor(1.5);
        ASSERT_TRUE(settle());
        EXPECT_EQ(requests("newquest/progress"), 1u);
        eng::Director::getInstance()->popScene();
        ASSERT_TRUE(settle());
        frame();
        server().clearRecords();
    }
}

// Leaving the map: "chronicle" pops it and hands the web view load type 6;
// refusing to reconnect pops it and opens my page; after a retry the spots
// show and the footer leaves for my page.
TEST_F(QuestMapSceneTest, TheChronicleTheFooterAndARefusedReconnectHandBackToTheWebView)
{
    QuestMapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    runFor(0.4);
    tapWidget(ui::Helper::seekWidgetByPath(map->getChildByTag(QuestMapScene::kRootTag), "menu"), "chronicle");
    frame();
    EXPECT_TRUE(isBackOnWebView());
    EXPECT_EQ(m_webView.calls, (std::vector<std::string>{"6 "}));

    m_webView.calls.clear();
    server().clearRecords();
    server().setFault("newquest/mission_progress", gameserver::Fault::status(500));
    push(QuestMapScene::createScene(&m_webView, false, false, {}));
    map = running<QuestMapScene>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(pumpUntil([this] { return requests("newquest/mission_progress") == 1; }));
    ASSERT_TRUE(settle());
    frame();
    EXPECT_TRUE(logged("QuestMapScene::onHttpJsonRequestFailed_QuestMapInitNetworkManager"));
    answerReconnect(map, false);
    EXPECT_TRUE(isBackOnWebView());
    EXPECT_EQ(m_webView.calls, (std::vector<std::string>{"2 "}));

    // A retry asks again and the footer then works.
    m_webView.calls.clear();
    server().clearRecords();
    gameserver::Fault once = gameserver::Fault::status(500);
    once.setTimes(1);
    server().setFault("newquest/mission_progress", once);
    push(QuestMapScene::createScene(&m_webView, false, false, {}));
    map = running<QuestMapScene>();
    ASSERT_TRUE(pumpUntil([this] { return requests("newquest/mission_progress") == 1; }));
    ASSERT_TRUE(settle());
    frame();
    answerReconnect(map, true);
    ASSERT_TRUE(pumpUntil([this] { return requests("newquest/mission_progress") == 2; }));
    ASSERT_TRUE(settle());
    frame();
    EXPECT_TRUE(map->getMapPointSprite()->isVisible());
    tapWidget(map->getFooter()->getLayout(), "mypage");
    frame();
    EXPECT_TRUE(isBackOnWebView());
    EXPECT_EQ(m_webView.calls, (std::vector<std::string>{"2 "}));
}

} // namespace
