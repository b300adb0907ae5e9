/*
 * Opens the card status pop-up on made-up deck data or on a stored friend answer, then checks the
 * widgets it fills and the way it reacts to taps. The pop-up is placed above a screen-wide button
 * that counts the touches reaching it, so a leak through the pop-up shows as a number above 0. The
 * response objects belong to the fixture and are handed over as plain pointers, so they have to
 * outlive the pop-up. Closing is confirmed by the destructor's log line.
 */
#include "QuestScreenFixture.h"

#include "api/requests/HttpJsonNewQuestDeckScheme.h"
#include "api/requests/HttpJsonNewQuestFriend.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Helper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "quest/DeckSelectCardStatusLayer.h"
#include "ui/VelkarisSprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using velkaris::DeckSelectCardStatusLayer;

// Key names, "skill_discription" included, are spelled as the data has them, and the flag is sent
// as text: 1 becomes "1".
std::string skill(const std::string& name, int useFlag)
{
    return "{\"skill_name\": \"" + name + "\", \"skill_discription\": \"about " + name + "\", \"quest_use_flag\": \"" +
           std::to_string(useFlag) + "\"}";
}

// `skills` is a comma-separated run of skill() objects placed in the array as it stands. The fixed
// level 13, attack 2000, defence 500 and beast_40.png are the values the slot test looks for.
std::string card(const std::string& name, int moveType, const std::string& skills)
{
    return "{\"card_id\": \"1\", \"card_name\": \"" + name +
           "\", \"card_attribute\": \"1\", \"img_path\": \"box/\", \"img_file\": \"beast_40.png\", "
           "\"position_no\": \"21\", \"card_level\": \"13\", \"attack_value\": \"2000\", \"defence_value\": \"500\", "
           "\"card_move_type\": \"" +
           std::to_string(moveType) + "\", \"skill_key\": [" + skills + "]}";
}

class DeckSelectCardStatusLayerTest : public QuestScreenFixture {
protected:
    void SetUp() override
    {
        QuestScreenFixture::SetUp();
        // A fatal failure in the base only leaves the base function, so it has to be asked for
        // here before its scene is used.
        if (HasFatalFailure()) {
            return;
        }
        m_decks.reset(new velkaris::HttpDataNewQuestDeckSchemeArrayResponse());
        // One deck with three cards. Their move types 1, 3 and 0 lead to the short, long and fly
        // icons, and the last card has six skills to go past the four slots.
        m_decks->init("[{\"deck_id\": \"250\", \"deck_key\": [" + card("two", 1, skill("a", 1) + ", " + skill("b", 1)) +
                      ", " + card("second only", 3, skill("a", 0) + ", " + skill("b", 1)) + ", " +
                      card("six", 0,
                           skill("a", 1) + ", " + skill("b", 1) + ", " + skill("c", 1) + ", " + skill("d", 1) + ", " +
                               skill("e", 1) + ", " + skill("f", 1)) +
                      "]}]");
        m_friends.reset(new velkaris::HttpDataNewQuestFriendArrayResponse());
        m_friends->init(dataFile("api/newquest/friend.json"));
        // The screen below: one button over the whole area.
        m_below = ui::Button::create();
        m_below->setContentSize(eng::Size(640.0f, 1136.0f));
        m_below->setPosition(eng::Vec2(320.0f, 568.0f));
        // Counts completed touches only; a touch that begins here and ends elsewhere adds nothing.
        m_below->addTouchEventListener([this](eng::Ref*, ui::Widget::TouchEventType type) {
            m_belowTouches += type == ui::Widget::TouchEventType::ENDED ? 1 : 0;
        });
        // Order -10 keeps the button under the pop-up, which show() adds at 60.
        webViewScene()->addChild(m_below, -10);
    }

    void TearDown() override
    {
        // The base goes first, so the answers are still there while the screens that point to them
        // are taken down.
        QuestScreenFixture::TearDown();
        m_decks.reset();
        m_friends.reset();
    }

    // Runs one frame after adding, so the opening has only just begun on return. A null pop-up is
    // passed back, as an ASSERT cannot be used in a function that returns a value; callers assert
    // it themselves.
    DeckSelectCardStatusLayer* show(DeckSelectCardStatusLayer* popUp)
    {
        EXPECT_NE(popUp, nullptr);
        if (popUp != nullptr) {
            webViewScene()->addChild(popUp, 60);
        }
        frame();
        return popUp;
    }
    static ui::Widget* slot(DeckSelectCardStatusLayer* popUp, int n)
    {
        return ui::Helper::getChildWidgetByName(popUp->getStatusLayout(), "skill" + std::to_string(n));
    }
    // "(none)" tells a missing label from one that is empty. The path goes through named parents,
    // as in "level/num".
    static std::string text(ui::Widget* root, const std::string& path)
    {
        auto* label = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByPath(root, path));
        return label != nullptr ? label->getString() : "(none)";
    }

    std::unique_ptr<velkaris::HttpDataNewQuestDeckSchemeArrayResponse> m_decks;
    std::unique_ptr<velkaris::HttpDataNewQuestFriendArrayResponse> m_friends;
    ui::Button* m_below = nullptr;
    int m_belowTouches = 0;
};

// Slot i shows skill entry i when the quest uses it: a hidden skill leaves
// its slot empty and the later ones in theirs; at most four.
TEST_F(DeckSelectCardStatusLayerTest, EachSlotShowsItsOwnSkillWhenTheQuestUsesIt)
{
    const struct {
        int card;
        std::vector<const char*> slots; // "" for a hidden slot
        const char* icon;
    } cases[] = {
        {0, {"a", "b", "", ""}, "ccs/FriendWindowUi_StatusUi/icon_short.png"},
        {1, {"", "b", "", ""}, "ccs/FriendWindowUi_StatusUi/icon_long.png"},
        {2, {"a", "b", "c", "d"}, "ccs/FriendWindowUi_StatusUi/icon_fly.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        DeckSelectCardStatusLayer* popUp = show(DeckSelectCardStatusLayer::create(m_decks.get(), 0, c.card));
        ASSERT_NE(popUp, nullptr);
        for (int n = 1; n <= 4; ++n) {
            // Slots are numbered from 1 and the expected list from 0: slot 2 of the second card is
            // entry 1, "b", although slot 1 stays hidden.
            const std::string expected = c.slots[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(slot(popUp, n)->isVisible(), !expected.empty()) << n;
            if (!expected.empty()) {
                EXPECT_EQ(text(slot(popUp, n), "txt"), expected);
            }
        }
        ui::Widget* layout = popUp->getStatusLayout();
        EXPECT_EQ(text(layout, "level/num"), "13");
        EXPECT_EQ(text(layout, "attack/num"), "2000");
        EXPECT_EQ(text(layout, "defence/num"), "500");
        // The widget is called "icon_long" for each move type; only its texture changes.
        auto* icon = dynamic_cast<ui::ImageView*>(ui::Helper::getChildWidgetByName(layout, "icon_long"));
        EXPECT_EQ(icon->getTextureFile(), c.icon);
        // The placeholder at 2.2 until the card's picture arrives.
        ui::Widget* frame = ui::Helper::getChildWidgetByName(layout, "card");
        // The picture is expected as the last child of the card's frame.
        auto* picture = dynamic_cast<velkaris::VelkarisSprite*>(frame->getChildren().back());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getScale(), 2.2f);
        EXPECT_EQ(picture->getFileName(), "beast_40.png");
        // Takes the pop-up away before the next row, so the rows never stack up on the scene.
        popUp->removeFromParent();
        ASSERT_TRUE(settle());
    }
}

// A skill's description box, from the friend answer for the leader card; one
// box at a time, however often the skill is tapped; a tap on the box closes
// it. Touches never reach the screen below.
TEST_F(DeckSelectCardStatusLayerTest, OneDescriptionBoxAtATime)
{
    DeckSelectCardStatusLayer* popUp = show(DeckSelectCardStatusLayer::create(m_friends.get(), 1));
    ASSERT_NE(popUp, nullptr);
    runFor(0.3);
    EXPECT_EQ(text(popUp->getStatusLayout(), "name"), "リイネ");
    EXPECT_TRUE(slot(popUp, 1)->isVisible());
    EXPECT_FALSE(slot(popUp, 2)->isVisible()) << "quest_use_flag 0";
    tapWidget(popUp->getStatusLayout(), "skill1");
    ui::Widget* box = popUp->getSkillDescriptionLayout();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text(box, "name"), "波動砲");
    EXPECT_EQ(text(box, "txt"), "前方の敵にダメージを与える");
    EXPECT_EQ(box->getLocalZOrder(), 10);
    tapWidget(popUp->getStatusLayout(), "skill1");
    // Asked for again, because the second tap may have replaced the box and left the first pointer
    // stale.
    ui::Widget* second = popUp->getSkillDescriptionLayout();
    ASSERT_NE(second, nullptr);
    int boxes = 0;
    // Counted by name among the children: the getter returns a single box and could not reveal a
    // second one left behind.
    for (eng::Node* child : popUp->getStatusLayout()->getChildren()) {
        boxes += child->getName() == "CardStatus_pop_sub" ? 1 : 0;
    }
    EXPECT_EQ(boxes, 1);
    tap(centreOf(second));
    frame();
    EXPECT_EQ(popUp->getSkillDescriptionLayout(), nullptr);
    // A corner of the pop-up without a widget, and the screen's corner.
    tap(eng::Vec2(60.0f, 960.0f));
    tap(eng::Vec2(5.0f, 5.0f));
    frame();
    EXPECT_EQ(m_belowTouches, 0);
}

// The close button during the opening: the opening stops and the pop-up
// fades and shrinks away in 0.1 s from where it was, then goes.
TEST_F(DeckSelectCardStatusLayerTest, ClosingDuringTheOpeningTakesThePopUpAway)
{
    DeckSelectCardStatusLayer* popUp = show(DeckSelectCardStatusLayer::create(m_decks.get(), 0, 0));
    ASSERT_NE(popUp, nullptr);
    // Makes sure the opening is still running, otherwise the tap below would test an ordinary
    // close.
    EXPECT_NE(popUp->getActionByTag(DeckSelectCardStatusLayer::kOpenActionTag), nullptr);
    // Drops earlier sounds, so the count of 1 belongs to the close button.
    takeSounds();
    tapWidget(popUp->getStatusLayout(), "btn_close");
    EXPECT_EQ(popUp->getActionByTag(DeckSelectCardStatusLayer::kOpenActionTag), nullptr);
    EXPECT_EQ(count(takeSounds(), "se/Decision.ogg"), 1);
    // Closing starts from the size reached so far and does not jump to full scale first.
    EXPECT_LT(popUp->getScale(), 1.0f);
    // Longer than the 0.1 s of the closing, so the pop-up is gone afterwards and popUp must not be
    // used again.
    runFor(0.15);
    EXPECT_TRUE(logged("DeckSelectCardStatusLayer destructor"));
    EXPECT_EQ(m_belowTouches, 0);
}

} // namespace
