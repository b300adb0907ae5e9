#include "QuestScreenFixture.h"

#include "api/requests/HttpJsonNewQuestFriend.h"
#include "platform/effects/Player.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/ui/Helper.h"
#include "platform/ui/Text.h"
#include "quest/DeckSelectCardStatusLayer.h"
#include "quest/QuestBattlePrepareScene.h"
#include "quest/QuestDeckScene.h"
#include "quest/QuestFriendScene.h"
#include "tools/gameserver/Fault.h"
#include "ui/KanvoHeaderLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using velkaris::DeckSelectCardStatusLayer;
using velkaris::QuestDeckScene;
using velkaris::QuestFriendScene;

std::string card(const std::string& name, const std::string& file, int position)
{
    return "{\"card_id\": \"1\", \"card_name\": \"" + name +
           "\", \"card_attribute\": \"1\", \"img_path\": \"box/\", \"img_file\": \"" + file +
           "\", \"position_no\": \"" + std::to_string(position) +
           "\", \"card_level\": \"13\", \"attack_value\": \"2000\", \"defence_value\": \"500\", "
           "\"card_move_type\": \"2\", \"skill_key\": []}";
}

std::string deck(const std::string& id, const std::string& cards)
{
    return "{\"deck_id\": \"" + id + "\", \"deck_key\": [" + cards + "]}";
}

// Decks A, B and C of two cards; one of C's cards has no picture name.
std::string threeDecks()
{
    return "[" + deck("A", card("a1", "beast_40.png", 21) + ", " + card("a2", "dragon_40.png", 25)) + ", " +
           deck("B", card("b1", "beast_40.png", 22) + ", " + card("b2", "dragon_40.png", 23)) + ", " +
           deck("C", card("c1", "beast_40.png", 24) + ", " + card("c2", "", 26)) + "]";
}

class QuestDeckSceneTest : public QuestScreenFixture {
protected:
    QuestDeckScene* openDecks()
    {
        auto* friends = new velkaris::HttpDataNewQuestFriendArrayResponse();
        friends->init(dataFile("api/newquest/friend.json"));
        replaceWith(QuestDeckScene::createScene(&m_webView, 1, -100.0f, 110.0f, 1, 1, 0, 0, friends));
        QuestDeckScene* screen = running<QuestDeckScene>();
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(pumpUntil([screen] { return screen->isReady(); }));
        return screen;
    }
    static std::string order(QuestDeckScene* screen)
    {
        std::string tags;
        for (const ui::Widget* page : screen->getDeckPages()) {
            tags += static_cast<char>('A' + page->getTag());
        }
        return tags;
    }
    static bool evenlySpaced(QuestDeckScene* screen)
    {
        const std::vector<ui::Widget*>& pages = screen->getDeckPages();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (pages[i]->getPositionX() != 640.0f * static_cast<float>(i)) {
                return false;
            }
        }
        return true;
    }
    // A swipe over 400 points in three frames: 1 left, 0 right.
    static void swipe(bool toTheLeft)
    {
        eng::InputDriver* input = eng::InputDriver::getInstance();
        const float from = toTheLeft ? 500.0f : 100.0f;
        const float to = toTheLeft ? 100.0f : 500.0f;
        input->touchBegan(1, from, 700.0f);
        frame();
        input->touchMoved(1, to, 700.0f);
        frame();
        input->touchEnded(1, to, 700.0f);
        frame();
    }
    static void doubleTap(const eng::Vec2& point)
    {
        tap(point);
        runFor(0.1);
        tap(point);
        runFor(0.3);
    }
    static DeckSelectCardStatusLayer* popUpOf(QuestDeckScene* screen)
    {
        for (eng::Node* child : screen->getChildren()) {
            if (auto* popUp = dynamic_cast<DeckSelectCardStatusLayer*>(child)) {
                return popUp;
            }
        }
        return nullptr;
    }
    static int arrows(QuestDeckScene* screen)
    {
        int found = 0;
        for (eng::Node* child : screen->getChildren()) {
            auto* player = dynamic_cast<fx::Player*>(child);
            found += player != nullptr && player->getPlayAnimeName() == "party/arrow" ? 1 : 0;
        }
        return found;
    }
};

// Awaited: the illustration, two pictures per card and the friend's leader
// per page; a card without a picture name counts at once. Start and back
// wait for them all.
TEST_F(QuestDeckSceneTest, StartAndBackWaitForEveryPicture)
{
    replaceDocuments({{"api/newquest/deck_scheme.json", threeDecks()}});
    hold("media/ios_velka/box/dragon_40.png");
    QuestDeckScene* screen = openDecks();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getImageLoadCounter().getTotal(), 1 + 3 * (2 * 2 + 1));
    EXPECT_FALSE(screen->isOperation());
    ui::Widget* start = deckStartButton(screen);
    ASSERT_NE(start, nullptr);
    tap(centreOf(start));
    tapWidget(screen->getHeader()->getLayout(), "back");
    runFor(0.3);
    EXPECT_EQ(screen->getChildByTag(QuestDeckScene::kOverlayTag), nullptr);
    EXPECT_EQ(running<QuestDeckScene>(), screen);
    release("media/ios_velka/box/dragon_40.png");
    ASSERT_TRUE(pumpUntil([screen] { return screen->isOperation(); }));

    tapWidget(screen->getHeader()->getLayout(), "back");
    QuestFriendScene* friends = waitForScreen<QuestFriendScene>();
    ASSERT_NE(friends, nullptr);
    EXPECT_EQ(friends->getQuestId(), 1);
    EXPECT_EQ(friends->getSpot(), eng::Vec2(-100.0f, 110.0f));
}

// Three decks [A, B, C]: swiping left shows B ([B, C, A]), right shows C
// ([C, A, B]); the pages stay one width apart; a swipe while they move
// (0.5 s and 0.2 s) is ignored.
TEST_F(QuestDeckSceneTest, TheCarouselTurnsByOnePagePerSwipe)
{
    replaceDocuments({{"api/newquest/deck_scheme.json", threeDecks()}});
    QuestDeckScene* screen = openDecks();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(arrows(screen), 2);
    EXPECT_EQ(order(screen), "ABC");
    // Each row goes on from where the one before left the pages.
    const struct {
        std::vector<bool> swipes; // true: to the left
        const char* after;
    } cases[] = {
        {{true}, "BCA"}, {{false}, "ABC"}, {{false}, "CAB"}, {{false, true}, "CAB"}, {{true, true, true}, "CAB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        for (const bool left : c.swipes) {
            swipe(left);
            EXPECT_TRUE(screen->isPageMoving());
            runFor(0.4);
            // Ignored: the pages are still moving.
            swipe(!left);
            runFor(0.4);
            EXPECT_FALSE(screen->isPageMoving());
        }
        EXPECT_EQ(order(screen), c.after);
        EXPECT_TRUE(evenlySpaced(screen));
    }
}

// One deck: no arrows, and a swipe does nothing.
TEST_F(QuestDeckSceneTest, OneDeckHasNoCarousel)
{
    replaceDocuments({{"api/newquest/deck_scheme.json", "[" + deck("A", card("a1", "beast_40.png", 21)) + "]"}});
    QuestDeckScene* screen = openDecks();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(arrows(screen), 0);
    swipe(true);
    EXPECT_FALSE(screen->isPageMoving());
    EXPECT_EQ(screen->getDeckPages().front()->getPositionX(), 0.0f);
}

// A double tap on a card of the deck on show opens its status; on the sixth
// slot the friend's leader; on a slot beyond the deck's cards nothing.
TEST_F(QuestDeckSceneTest, ADoubleTapOpensTheStatusOfTheCardUnderIt)
{
    replaceDocuments({{"api/newquest/deck_scheme.json", threeDecks()}});
    QuestDeckScene* screen = openDecks();
    ASSERT_NE(screen, nullptr);
    swipe(true);
    runFor(0.8);
    const struct {
        const char* slot;
        const char* name; // nullptr: no pop-up
    } cases[] = {{"card1", "b1"}, {"card2", "b2"}, {"card3", nullptr}, {"card6", "リイネ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        ui::Widget* slot = ui::Helper::getChildWidgetByName(screen->getDeckPages().front(), c.slot);
        ASSERT_NE(slot, nullptr);
        doubleTap(centreOf(slot));
        DeckSelectCardStatusLayer* popUp = popUpOf(screen);
        EXPECT_EQ(popUp != nullptr, c.name != nullptr);
        if (popUp != nullptr) {
            EXPECT_EQ(popUp->getLocalZOrder(), 60);
            auto* name = dynamic_cast<ui::Text*>(ui::Helper::getChildWidgetByName(popUp->getStatusLayout(), "name"));
            EXPECT_EQ(name->getString(), c.name);
            popUp->removeFromParent();
        }
    }
    // A single tap opens nothing.
    tap(centreOf(ui::Helper::getChildWidgetByName(screen->getDeckPages().front(), "card1")));
    runFor(0.5);
    EXPECT_EQ(popUpOf(screen), nullptr);
}

// Start: "se/Decision", the music stops at once, the black overlay; the
// jingle at 0.25 s; 2.25 s after the press the battle preparation is asked
// for with the deck on show. A second press, and back, change nothing.
TEST_F(QuestDeckSceneTest, TheStartHandsTheDeckOnShowToTheBattlePreparation)
{
    replaceDocuments({{"api/newquest/deck_scheme.json", threeDecks()}});
    QuestDeckScene* screen = openDecks();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([screen] { return screen->isOperation(); }));
    swipe(false);
    runFor(0.8);
    ASSERT_EQ(order(screen), "CAB");
    takeSounds();
    eng::AudioEngine::getInstance()->clearCalls();
    ui::Widget* start = deckStartButton(screen);
    ASSERT_NE(start, nullptr);
    const double pressed = now();
    eng::InputDriver::getInstance()->touchBegan(1, centreOf(start).x, centreOf(start).y);
    const std::vector<std::string> calls = eng::AudioEngine::getInstance()->getCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "stopBackgroundMusic release"), calls.end());
    EXPECT_EQ(count(takeSounds(), "se/Decision.ogg"), 1);
    eng::Node* overlay = screen->getChildByTag(QuestDeckScene::kOverlayTag);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 49);
    EXPECT_EQ(overlay->getOpacity(), 0);
    eng::InputDriver::getInstance()->touchEnded(1, centreOf(start).x, centreOf(start).y);
    tap(centreOf(start));
    tapWidget(screen->getHeader()->getLayout(), "back");
    EXPECT_EQ(count(takeSounds(), "se/Decision.ogg"), 0);
    while (now() - pressed < 0.3) {
        frame();
    }
    EXPECT_EQ(count(takeSounds(), "se/quest_start_jingle.ogg"), 1);
    while (now() - pressed < 2.2) {
        frame();
    }
    EXPECT_EQ(running<velkaris::QuestBattlePrepareScene>(), nullptr);
    EXPECT_EQ(overlay->getOpacity(), 255);
    runFor(0.1);
    velkaris::QuestBattlePrepareScene* prepare = running<velkaris::QuestBattlePrepareScene>();
    ASSERT_NE(prepare, nullptr) << "the preparation follows the battle start";
    EXPECT_EQ(prepare->getQuestId(), 1);
    EXPECT_EQ(prepare->getFriendUserId(), "7");
    EXPECT_EQ(prepare->getDeckId(), "C");
    ASSERT_TRUE(settle());
    EXPECT_EQ(requests("newquest/friend"), 0u);
}

// The deck sent is the one on show at the press: a start pressed while the
// pages still move takes the deck on show before the swipe, and swipes or
// double taps after the press change nothing.
TEST_F(QuestDeckSceneTest, TheStartTakesTheDeckOnShowAtThePress)
{
    const struct {
        const char* name;
        bool swipeBefore;
    } cases[] = {{"a swipe just before the press", true}, {"a swipe after the press", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        replaceDocuments({{"api/newquest/deck_scheme.json", threeDecks()}});
        QuestDeckScene* screen = openDecks();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(pumpUntil([screen] { return screen->isOperation(); }));
        ASSERT_EQ(order(screen), "ABC");
        ui::Widget* start = deckStartButton(screen);
        ASSERT_NE(start, nullptr);
        if (c.swipeBefore) {
            swipe(true);
            runFor(0.2);
            ASSERT_TRUE(screen->isPageMoving());
        }
        tap(centreOf(start));
        ASSERT_NE(screen->getChildByTag(QuestDeckScene::kOverlayTag), nullptr);
        if (!c.swipeBefore) {
            swipe(true);
            EXPECT_FALSE(screen->isPageMoving());
            doubleTap(centreOf(ui::Helper::getChildWidgetByName(screen->getDeckPages().front(), "card1")));
            EXPECT_EQ(popUpOf(screen), nullptr);
        }
        velkaris::QuestBattlePrepareScene* prepare = waitForScreen<velkaris::QuestBattlePrepareScene>();
        ASSERT_NE(prepare, nullptr);
        EXPECT_EQ(prepare->getDeckId(), "A");
        ASSERT_TRUE(settle());
    }
}

// Refusing to reconnect pops the screen and opens my page.
TEST_F(QuestDeckSceneTest, RefusingToReconnectOpensMyPage)
{
    server().setFault("newquest/deck_scheme", gameserver::Fault::status(500));
    auto* friends = new velkaris::HttpDataNewQuestFriendArrayResponse();
    friends->init(dataFile("api/newquest/friend.json"));
    push(QuestDeckScene::createScene(&m_webView, 1, 0.0f, 0.0f, 1, 1, 0, 0, friends));
    QuestDeckScene* screen = running<QuestDeckScene>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(
        pumpUntil([] { return logged("QuestDeckScene::onHttpJsonRequestFailed_QuestDeckInitNetworkManager"); }));
    ASSERT_TRUE(settle());
    answerReconnect(screen, false);
    EXPECT_TRUE(isBackOnWebView());
    EXPECT_EQ(m_webView.calls, (std::vector<std::string>{"2 "}));
}

} // namespace
