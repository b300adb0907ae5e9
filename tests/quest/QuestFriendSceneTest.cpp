#include "QuestScreenFixture.h"

#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/base/Trace.h"
#include "platform/ui/Helper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "quest/QuestDeckScene.h"
#include "quest/QuestFriendScene.h"
#include "quest/QuestSelectScene.h"
#include "tools/gameserver/Fault.h"
#include "ui/KanvoHeaderLayer.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkaris::QuestDeckScene;
using velkaris::QuestFriendScene;
using velkaris::QuestSelectScene;

std::string skills(int count)
{
    std::string list = "[";
    for (int i = 0; i < count; ++i) {
        list += std::string(i > 0 ? ", " : "") + "{\"skill_name\": \"skill " + std::to_string(i) +
                "\", \"skill_discription\": \"d\", \"quest_use_flag\": \"1\"}";
    }
    return list + "]";
}

std::string friendRow(const std::string& userId, int moveType, int friendType, const std::string& file, int skillCount)
{
    return "{\"user_id\": \"" + userId + "\", \"user_name\": \"player " + userId +
           "\", \"level\": \"12\", \"friend_type\": \"" + std::to_string(friendType) +
           "\", \"leader_card_name\": \"leader\", \"leader_card_level\": \"5\", \"leader_attack_value\": \"1500\", "
           "\"leader_defence_value\": \"400\", \"leader_card_move_type\": \"" +
           std::to_string(moveType) + "\", \"leader_img_path\": \"box/\", \"leader_img_file\": \"" + file +
           "\", \"skill_key\": " + skills(skillCount) + "}";
}

// Five players: move types 1, 2, 3, 0, 4; user 7 twice; one picture missing
// on the media host and one without a file name.
std::string fiveFriends()
{
    return "[" + friendRow("7", 1, 1, "beast_40.png", 2) + ", " + friendRow("8", 2, 2, "nope.png", 6) + ", " +
           friendRow("7", 3, 1, "", 0) + ", " + friendRow("10", 0, 1, "beast_40.png", 1) + ", " +
           friendRow("11", 4, 2, "beast_40.png", 4) + "]";
}

class QuestFriendSceneTest : public QuestScreenFixture {
protected:
    QuestFriendScene* openFriends()
    {
        replaceWith(QuestFriendScene::createScene(&m_webView, 1, -100.0f, 110.0f, 1, 2, 0));
        QuestFriendScene* screen = running<QuestFriendScene>();
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    static bool drawn(QuestFriendScene* screen) { return screen->getStatusListView() != nullptr; }
    static ui::Widget* rowOf(ui::ListView* list, std::size_t item)
    {
        ui::Widget* wrapper = list->getItem(item);
        return wrapper != nullptr ? dynamic_cast<ui::Widget*>(wrapper->getChildren().front()) : nullptr;
    }
    static void tapSwitch(QuestFriendScene* screen) { tapWidget(screen->getHeader()->getLayout(), "switch"); }
};

// The status list: a row per player with the leader's move type picture
// (1 short, 3 long, any other fly) and the friend mark of friend type 1.
// Rows and the switch wait for every leader picture to report, a failed or
// nameless one included; back does not.
TEST_F(QuestFriendSceneTest, TheStatusListWaitsForEveryLeaderPicture)
{
    replaceDocuments({{"api/newquest/friend.json", fiveFriends()}});
    hold("media/ios_velka/box/beast_40.png");
    QuestFriendScene* screen = openFriends();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([screen] { return drawn(screen); }));
    ui::ListView* list = screen->getStatusListView();
    ASSERT_EQ(list->getItems().size(), 5u);
    const struct {
        const char* user;
        const char* icon;
        bool friendMark;
    } rows[] = {
        {"7", "ccs/FriendWindowUi_StatusUi/icon_short.png", true},
        {"8", "ccs/FriendWindowUi_StatusUi/icon_fly.png", false},
        {"7", "ccs/FriendWindowUi_StatusUi/icon_long.png", true},
        {"10", "ccs/FriendWindowUi_StatusUi/icon_fly.png", true},
        {"11", "ccs/FriendWindowUi_StatusUi/icon_fly.png", false},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ui::Widget* row = rowOf(list, i);
        EXPECT_EQ(list->getItem(i)->getName(), rows[i].user);
        auto* icon = dynamic_cast<ui::ImageView*>(ui::Helper::getChildWidgetByName(row, "icon_long"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getTextureFile(), rows[i].icon);
        EXPECT_EQ(ui::Helper::getChildWidgetByName(row, "icon_friend")->isVisible(), rows[i].friendMark);
        auto* name = dynamic_cast<ui::Text*>(ui::Helper::getChildWidgetByName(row, "user_name"));
        EXPECT_EQ(name->getString(), std::string("player ") + rows[i].user);
        auto* defence = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByPath(row, "defense/num"));
        EXPECT_EQ(defence->getString(), "400");
    }
    // The pictures are on their way: taps change nothing.
    EXPECT_EQ(screen->getImageLoadCounter().getTotal(), 5);
    EXPECT_FALSE(screen->isOperation());
    runFor(0.5);
    tap(centreOf(list->getItem(0)));
    tapSwitch(screen);
    runFor(0.3);
    EXPECT_EQ(running<QuestFriendScene>(), screen);
    EXPECT_EQ(screen->getShownList(), 0);
    EXPECT_FALSE(screen->isOperation());
    release("media/ios_velka/box/beast_40.png");

    // Back does not wait for them.
    tapWidget(screen->getHeader()->getLayout(), "back");
    QuestSelectScene* quests = waitForScreen<QuestSelectScene>();
    ASSERT_NE(quests, nullptr);
    EXPECT_TRUE(quests->isReturning());
    EXPECT_EQ(quests->getMissionId(), 1);
    EXPECT_EQ(quests->getSpot(), eng::Vec2(-100.0f, 110.0f));
}

// The switch flips to the skill list (the names of up to four skills) and
// back to the status list, each drawn at once in place of the other; a row
// of either list opens the deck choice with the first row of that player.
TEST_F(QuestFriendSceneTest, TheSkillListAndTheChoiceOfACompanion)
{
    replaceDocuments({{"api/newquest/friend.json", fiveFriends()}});
    QuestFriendScene* screen = openFriends();
    ASSERT_NE(screen, nullptr);
    // A picture missing on the media host and one without a name count too.
    ASSERT_TRUE(pumpUntil([screen] { return screen->isOperation(); }));
    EXPECT_EQ(screen->getImageLoadCounter().getCount(), 5);
    runFor(0.5);
    tapSwitch(screen);
    runFor(0.25);
    EXPECT_EQ(screen->getShownList(), 1);
    EXPECT_EQ(screen->getStatusListView(), nullptr);
    ui::ListView* skillList = screen->getSkillListView();
    ASSERT_NE(skillList, nullptr);
    const struct {
        std::size_t row;
        int shown;
    } rows[] = {{0, 2}, {1, 4}, {2, 0}, {3, 1}, {4, 4}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        ui::Widget* row = rowOf(skillList, r.row);
        EXPECT_EQ(row->getPositionX(), 320.0f) << "in place at once";
        for (int n = 1; n <= 4; ++n) {
            ui::Widget* slot = ui::Helper::getChildWidgetByName(row, "skill" + std::to_string(n));
            EXPECT_EQ(slot->isVisible(), n <= r.shown);
            if (n <= r.shown) {
                auto* text = dynamic_cast<ui::Text*>(ui::Helper::getChildWidgetByName(slot, "txt"));
                EXPECT_EQ(text->getString(), "skill " + std::to_string(n - 1));
                EXPECT_EQ(text->getOutlineSize(), 1);
            }
        }
    }
    tapSwitch(screen);
    runFor(0.25);
    EXPECT_EQ(screen->getShownList(), 0);
    EXPECT_EQ(screen->getSkillListView(), nullptr);
    ASSERT_NE(screen->getStatusListView(), nullptr);
    EXPECT_EQ(rowOf(screen->getStatusListView(), 4)->getPositionX(), 320.0f);
    tapSwitch(screen);
    runFor(0.25);

    // Player 7's second row: the deck choice gets the first row of player 7.
    skillList = screen->getSkillListView();
    ASSERT_NE(skillList, nullptr);
    takeSounds();
    tap(centreOf(skillList->getItem(2)));
    EXPECT_EQ(count(takeSounds(), "se/Decision.ogg"), 1);
    runFor(0.1);
    tap(centreOf(skillList->getItem(1)));
    QuestDeckScene* decks = waitForScreen<QuestDeckScene>();
    ASSERT_NE(decks, nullptr);
    EXPECT_EQ(decks->getFriendRow(), 0);
    EXPECT_EQ(decks->getFriendUserId(), "7");
    EXPECT_EQ(decks->getQuestId(), 2);
    runFor(0.5);
    ASSERT_TRUE(settle());
    EXPECT_EQ(requests("newquest/deck_scheme"), 1u);
}

// A companion tapped while the switch fades out: the tap is ignored, the
// skill list comes, and a choice, the switch and back still work after it.
TEST_F(QuestFriendSceneTest, AChoiceDuringTheSwitchIsIgnored)
{
    replaceDocuments({{"api/newquest/friend.json", fiveFriends()}});
    QuestFriendScene* screen = openFriends();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([screen] { return screen->isOperation(); }));
    runFor(0.5);
    tapSwitch(screen);
    runFor(0.1);
    tap(centreOf(screen->getStatusListView()->getItem(1)));
    runFor(0.5);
    ASSERT_EQ(running<QuestFriendScene>(), screen);
    EXPECT_EQ(screen->getShownList(), 1);
    tapSwitch(screen);
    runFor(0.25);
    EXPECT_EQ(screen->getShownList(), 0);
    ASSERT_NE(screen->getStatusListView(), nullptr);
    tap(centreOf(screen->getStatusListView()->getItem(1)));
    QuestDeckScene* decks = waitForScreen<QuestDeckScene>();
    ASSERT_NE(decks, nullptr);
    EXPECT_EQ(decks->getFriendUserId(), "8");
}

// Nobody offered: the search-again dialog; "再試行" asks again, "戻る"
// returns to the quest list with its map fading in.
TEST_F(QuestFriendSceneTest, AnEmptyAnswerOffersToSearchAgain)
{
    server().setFault("newquest/friend", gameserver::Fault::emptyArray());
    QuestFriendScene* screen = openFriends();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([this] { return requests("newquest/friend") == 1; }));
    ASSERT_TRUE(settle());
    runFor(0.5);
    EXPECT_EQ(eng::Trace::getInstance()->getTexts("dialog").back(),
              "すぐに出撃できる\n仲間が見つかりませんでした。\nもう一度探しますか？");
    EXPECT_FALSE(drawn(screen));
    auto findDialog = [screen] {
        velkaris::VelkarisDialogTwoBtnLayer* dialog = nullptr;
        for (eng::Node* child : screen->getChildren()) {
            dialog = dialog != nullptr ? dialog : dynamic_cast<velkaris::VelkarisDialogTwoBtnLayer*>(child);
        }
        return dialog;
    };
    ASSERT_NE(findDialog(), nullptr);
    tapWidget(findDialog()->getLayout(), "button1");
    ASSERT_TRUE(pumpUntil([this] { return requests("newquest/friend") == 2; }));
    ASSERT_TRUE(settle());
    runFor(0.5);
    ASSERT_NE(findDialog(), nullptr);
    tapWidget(findDialog()->getLayout(), "button2");
    QuestSelectScene* quests = waitForScreen<QuestSelectScene>();
    ASSERT_NE(quests, nullptr);
    EXPECT_FALSE(quests->isReturning());
}

} // namespace
