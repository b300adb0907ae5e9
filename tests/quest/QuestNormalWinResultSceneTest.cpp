#include "QuestScreenFixture.h"

#include "api/requests/HttpJsonNewQuestResultSetting.h"
#include "battle/scene/QuestBattleExeSkillChainScene.h"
#include "platform/effects/Player.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/ui/Helper.h"
#include "quest/QuestNormalWinResultScene.h"
#include "platform/engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkaris::QuestNormalWinResultScene;

velkaris::HttpDataNewQuestResultSettingNormalResponse* itemsWon(int count)
{
    std::string items;
    for (int i = 0; i < count; ++i) {
        items += std::string(i > 0 ? ", " : "") + "{\"item_name\": \"item " + std::to_string(i) +
                 "\", \"item_count\": \"1\", \"item_img_path\": \"box/\", \"item_img_file\": \"beast_40.png\"}";
    }
    auto* result = new velkaris::HttpDataNewQuestResultSettingNormalResponse();
    result->init("{\"result_type\": \"1\", \"item_key\": [" + items + "]}");
    return result;
}

class QuestNormalWinResultSceneTest : public QuestScreenFixture {
protected:
    QuestNormalWinResultScene* openItems(int count)
    {
        const WonBattle battle = wonBattle("B1", 4, "7", false, {1});
        replaceWith(QuestNormalWinResultScene::createScene(&m_webView, battle.input, battle.model, itemsWon(count)));
        return running<QuestNormalWinResultScene>();
    }
    static void tapPage() { tap(eng::Vec2(320.0f, 40.0f)); }
    // The page has left for the skill chain page (which took the result).
    static bool onTheSkillChainPage() { return running<velkaris::QuestBattleExeSkillChainScene>() != nullptr; }
    static fx::Player* boxOf(eng::Node* slot) { return dynamic_cast<fx::Player*>(slot->getChildByName("ssbp_box")); }
    static ui::Widget* pictureSlot(eng::Node* slot) { return dynamic_cast<ui::Widget*>(slot->getChildByName("img")); }
    static int openSlots(QuestNormalWinResultScene* page)
    {
        int open = 0;
        for (int i = 0; i < QuestNormalWinResultScene::ONE_PAGE_MAX_ITEM_COUNT; ++i) {
            eng::Node* slot = page->getSlot(i);
            open += slot->isVisible() && pictureSlot(slot)->isVisible() ? 1 : 0;
        }
        return open;
    }
};

// Pages of 28 slots: "1 / 1" without items (the first tap leaves), with 28;
// 29 items make two pages, the second with one box in item0. A tap moves on
// once the page's boxes have opened.
TEST_F(QuestNormalWinResultSceneTest, ItemsArePagedAndTheLastTapLeaves)
{
    cacheMediaPicture("box/beast_40.png");
    const struct {
        int items;
        std::vector<const char*> pages;
        std::vector<int> boxes;
    } cases[] = {
        {0, {"1 / 1"}, {0}},
        {28, {"1 / 1"}, {28}},
        {29, {"1 / 2", "2 / 2"}, {28, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        eng::Log::getInstance()->clear();
        QuestNormalWinResultScene* page = openItems(c.items);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isReady());
        for (std::size_t p = 0; p < c.pages.size(); ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(page->getPageLabelText(), c.pages[p]);
            runFor(0.15 * c.boxes[p] + 0.7);
            EXPECT_EQ(openSlots(page), c.boxes[p]);
            EXPECT_LE(page->getClosedBoxCount(), 0);
            EXPECT_FALSE(onTheSkillChainPage());
            tapPage();
        }
        frame();
        EXPECT_TRUE(onTheSkillChainPage());
    }
}

// The k-th box of a page opens k x 0.15 s after the page is drawn, each with
// its own "se/item_get01"; its box plays the opening, then hides once the
// picture has come in.
TEST_F(QuestNormalWinResultSceneTest, TheBoxesOpenOneAfterAnother)
{
    cacheMediaPicture("box/beast_40.png");
    QuestNormalWinResultScene* page = openItems(4);
    ASSERT_NE(page, nullptr);
    takeSounds();
    const struct {
        double at;
        int opened;
    } times[] = {{0.05, 1}, {0.2, 2}, {0.35, 3}, {0.5, 4}};
    const double start = now();
    for (const auto& t : times) {
        while (now() - start < t.at) {
            frame();
        }
        EXPECT_EQ(openSlots(page), t.opened) << t.at;
    }
    EXPECT_EQ(count(takeSounds(), "se/item_get01.ogg"), 4);
    fx::Player* last = boxOf(page->getSlot(3));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getPlayAnimeName(), "treasure_box_normal/open");
    EXPECT_TRUE(last->isVisible());
    runFor(0.7);
    EXPECT_FALSE(last->isVisible());
    EXPECT_EQ(page->getClosedBoxCount(), 0);
    // The grid: rows of four, the widget's own size and gaps of 40 and 25.
    EXPECT_EQ(pictureSlot(page->getSlot(5))->getPosition(), eng::Vec2(30.0f + 140.0f, 930.0f - 125.0f));
}

// A tap while boxes wait or open opens them all at once with one sound; the
// following tap goes on. Nothing is taken before the pictures have reported.
TEST_F(QuestNormalWinResultSceneTest, ATapOpensTheWaitingBoxesAtOnce)
{
    cacheMediaPicture("box/beast_40.png");
    QuestNormalWinResultScene* page = openItems(8);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isReady());
    runFor(0.2);
    EXPECT_EQ(openSlots(page), 2);
    takeSounds();
    tapPage();
    frame();
    EXPECT_EQ(count(takeSounds(), "se/item_get01.ogg"), 1);
    EXPECT_EQ(openSlots(page), 8);
    EXPECT_LE(page->getClosedBoxCount(), 0);
    tapPage();
    frame();
    EXPECT_TRUE(onTheSkillChainPage());
}

TEST_F(QuestNormalWinResultSceneTest, NothingIsTakenBeforeThePicturesHaveReported)
{
    hold("media/ios_velka/box/beast_40.png");
    QuestNormalWinResultScene* page = openItems(2);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isReady());
    runFor(0.5);
    tapPage();
    frame();
    EXPECT_FALSE(onTheSkillChainPage());
    release("media/ios_velka/box/beast_40.png");
    ASSERT_TRUE(pumpUntil([page] { return page->isReady(); }));
    runFor(0.15 * 2 + 0.7);
    EXPECT_EQ(openSlots(page), 2);
    tapPage();
    frame();
    EXPECT_TRUE(onTheSkillChainPage());
}

// Without the treasure box effect the pictures still come in and the taps
// still lead on.
TEST_F(QuestNormalWinResultSceneTest, WithoutTheBoxEffectThePageStillWorks)
{
    useResourcesWithout("battle_result");
    cacheMediaPicture("box/beast_40.png");
    QuestNormalWinResultScene* page = openItems(3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(boxOf(page->getSlot(0)), nullptr);
    EXPECT_TRUE(page->isReady());
    runFor(0.05);
    tapPage();
    frame();
    EXPECT_EQ(openSlots(page), 3);
    runFor(0.7);
    // Counted down below zero by the pictures opened at once: as good as none.
    EXPECT_LE(page->getClosedBoxCount(), 0);
    tapPage();
    frame();
    EXPECT_TRUE(onTheSkillChainPage());
}

} // namespace
