#include "QuestScreenFixture.h"

#include "support/SourceTree.h"

#include "api/SingletonUserCache.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/effects/ResourceManager.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/ui/Helper.h"
#include "quest/QuestMapScene.h"
#include "tools/gameserver/Fault.h"
#include "ui/KanvoFooterLayer.h"
#include "ui/VelkarisSprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using velkaris::QuestMapScene;
using velkaris::SingletonUserCache;
using Reward = QuestMapScene::QuestClearReward;

float musicVolume() { return corvane::CommonSoundManager::getInstance()->getBgmVolume(); }

class QuestMapRewardTest : public QuestScreenFixture {
protected:
    void SetUp() override
    {
        QuestScreenFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // Each map registers the effects afresh, their cells untouched.
        for (const char* effect : {"battle_mission_clear", "battle_tutorial"}) {
            fx::ResourceManager::getInstance()->removeData(effect);
        }
        eng::FileUtils::getInstance()->setSearchPaths({writablePath()});
        SingletonUserCache::getInstance()->setCurrentQuestMapPosition(1, 1);
    }

    void TearDown() override
    {
        for (const char* effect : {"battle_mission_clear", "battle_tutorial"}) {
            fx::ResourceManager::getInstance()->removeData(effect);
        }
        QuestScreenFixture::TearDown();
    }

    // A reward picture downloaded to the writable path (a 100 x 100 picture).
    void download(const std::string& folder, const std::string& name)
    {
        const std::string target = writablePath() + folder + name;
        std::filesystem::create_directories(writablePath() + folder);
        std::filesystem::copy_file(testsupport::sourcePath("Resources/images/loading_card_100x100.png"), target);
    }

    QuestMapScene* openMap(bool missionClear, bool tutorialClear, std::vector<Reward> rewards)
    {
        push(QuestMapScene::createScene(&m_webView, missionClear, tutorialClear, std::move(rewards)));
        return running<QuestMapScene>();
    }

    static fx::Player* effectOf(QuestMapScene* map)
    {
        for (eng::Node* child : map->getChildren()) {
            if (auto* player = dynamic_cast<fx::Player*>(child)) {
                return player;
            }
        }
        return nullptr;
    }
    static eng::Texture2D* cell(const std::string& effect, int index)
    {
        return fx::ResourceManager::getInstance()->getTexture(effect, "item0" + std::to_string(index));
    }
};

// Mission clear with five rows: three cells (the missing picture an empty
// one), music off until the effect's end (start, two loops, end: 5 s of our
// placeholder after the 0.2 s curtain), then the map is handed over with the
// marker and the view on the spot after the stored one, the stored spot
// unchanged.
TEST_F(QuestMapRewardTest, TheMissionClearPresentationShowsUpToThreeRewardsAndHandsTheMapOverAtItsEnd)
{
    download("images/mission_clear/", "gem.png");
    download("images/mission_clear/", "coin.png");
    QuestMapScene* map = openMap(true, false,
                                 {Reward("gem", 1, "box/", "gem.png"), Reward("coin", 2, "box/", "coin.png"),
                                  Reward("gone", 3, "box/", "gone.png"), Reward("d", 4, "box/", "d.png"),
                                  Reward("e", 5, "box/", "e.png")});
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getClearAnimePrefix(), "missionclear_item03");
    EXPECT_EQ(map->getRewardTextureCount(), 3u);
    ASSERT_NE(cell("battle_mission_clear", 0), nullptr);
    EXPECT_EQ(cell("battle_mission_clear", 0)->getPixelsWide(), 100);
    ASSERT_NE(cell("battle_mission_clear", 2), nullptr);
    EXPECT_EQ(cell("battle_mission_clear", 2)->getPixelsWide(), 1) << "the transparent dot";
    EXPECT_EQ(cell("battle_mission_clear", 3), nullptr);
    EXPECT_EQ(musicVolume(), 0.0f);
    EXPECT_TRUE(map->isBusy());

    runFor(0.25);
    fx::Player* effect = effectOf(map);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getPlayAnimeName(), "missionclear_item03_start/anime_start");
    EXPECT_EQ(count(takeSounds(), "se/lvup_jingle.ogg"), 1);
    runFor(2.1);
    EXPECT_EQ(effect->getPlayAnimeName(), "missionclear_item03_loop/anime_loop");
    runFor(2.0);
    EXPECT_EQ(effect->getPlayAnimeName(), "missionclear_item03_end/anime_end");
    EXPECT_TRUE(map->isBusy());
    EXPECT_EQ(musicVolume(), 0.0f);
    ASSERT_TRUE(settle());
    runFor(1.0);
    EXPECT_FALSE(map->isBusy());
    EXPECT_EQ(effectOf(map), nullptr);
    EXPECT_EQ(musicVolume(), 1.0f);
    EXPECT_EQ(map->getRewardTextureCount(), 0u);
    runFor(1.0);
    ui::Widget* next = ui::Helper::getChildWidgetByName(map->getMapImage(), "mission002");
    EXPECT_EQ(map->getMapPointSprite()->getPosition(), next->getPosition() + eng::Vec2(-17.0f, 30.0f));
    EXPECT_EQ(map->getMapImage()->getPosition(), eng::Vec2(-230.0f, -172.0f));
    EXPECT_EQ(SingletonUserCache::getInstance()->getCurrentQuestMapPosition(1), 1);
    EXPECT_EQ(map->getCurrentSpot(), 1);
}

// No rows: the pack of 0 rewards, no cell replaced.
TEST_F(QuestMapRewardTest, AMissionClearWithoutRewardsPlaysTheEmptyPack)
{
    QuestMapScene* map = openMap(true, false, {});
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getClearAnimePrefix(), "missionclear_item00");
    EXPECT_EQ(cell("battle_mission_clear", 0), nullptr);
    runFor(0.25);
    ASSERT_NE(effectOf(map), nullptr);
    EXPECT_EQ(effectOf(map)->getPlayAnimeName(), "missionclear_item00_start/anime_start");
}

// Tutorial clear: the tutorial is complete at once; an empty first cell when
// there are no rows; the music comes back after the start animation, when a
// transparent button covers the screen; it waits for a touch as long as it
// takes, the footer out of reach; the touch ends it and hands the map over.
TEST_F(QuestMapRewardTest, TheTutorialClearPresentationWaitsForATouch)
{
    SingletonUserCache* cache = SingletonUserCache::getInstance();
    cache->setTutorialCompleteFlag(0);
    cache->setTutorialSavePoint(3);
    QuestMapScene* map = openMap(false, true, {});
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(cache->getTutorialCompleteFlag(), 1);
    EXPECT_EQ(cache->getTutorialSavePoint(), 0);
    EXPECT_EQ(map->getClearAnimePrefix(), "tutorial_clear01");
    ASSERT_NE(cell("battle_tutorial", 0), nullptr);
    EXPECT_EQ(cell("battle_tutorial", 0)->getPixelsWide(), 1);
    EXPECT_EQ(map->getRewardTextureCount(), 0u);
    EXPECT_EQ(musicVolume(), 0.0f);

    runFor(2.4);
    fx::Player* effect = effectOf(map);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getPlayAnimeName(), "tutorial_clear01_loop/anime_loop");
    EXPECT_EQ(musicVolume(), 1.0f);
    ASSERT_NE(map->getChildByName("endTutorial"), nullptr);
    EXPECT_TRUE(map->isBusy());
    ASSERT_TRUE(settle());
    runFor(10.0);
    EXPECT_TRUE(map->isBusy());
    // The footer takes no touch: the covering button gets it.
    m_webView.calls.clear();
    tapWidget(map->getFooter()->getLayout(), "mypage");
    frame();
    EXPECT_TRUE(m_webView.calls.empty());
    EXPECT_FALSE(map->isBusy());
    EXPECT_EQ(map->getChildByName("endTutorial"), nullptr);
    EXPECT_EQ(effect->getPlayAnimeName(), "tutorial_clear01_end/anime_end");
    runFor(1.2);
    EXPECT_EQ(effectOf(map), nullptr);
    tapWidget(map->getFooter()->getLayout(), "mypage");
    frame();
    EXPECT_EQ(m_webView.calls, (std::vector<std::string>{"2 "}));
}

// Leaving the map while the mission clear still plays, through the footer
// (it works once "newquest/mission_progress" has answered) or by refusing to
// reconnect: the music gets its volume back and the reward pictures go with
// the map.
TEST_F(QuestMapRewardTest, LeavingMidPresentationGivesTheMusicBack)
{
    const struct {
        const char* name;
        bool footer;
    } exits[] = {{"the footer", true}, {"a refused reconnect", false}};
    download("images/mission_clear/", "gem.png");
    for (const auto& exit : exits) {
        SCOPED_TRACE(exit.name);
        server().clearRecords();
        if (!exit.footer) {
            server().setFault("newquest/mission_progress", gameserver::Fault::status(500));
        }
        QuestMapScene* map = openMap(true, false, {Reward("gem", 1, "box/", "gem.png")});
        ASSERT_NE(map, nullptr);
        eng::Texture2D* picture = cell("battle_mission_clear", 0);
        ASSERT_NE(picture, nullptr);
        picture->retain();
        const unsigned int held = picture->getReferenceCount();
        ASSERT_TRUE(pumpUntil([this] { return requests("newquest/mission_progress") == 1; }));
        ASSERT_TRUE(settle());
        runFor(0.5);
        ASSERT_TRUE(map->isBusy()) << "the presentation is under way";
        EXPECT_EQ(musicVolume(), 0.0f);
        m_webView.calls.clear();
        if (exit.footer) {
            tapWidget(map->getFooter()->getLayout(), "mypage");
        } else {
            answerReconnect(map, false);
        }
        frame();
        EXPECT_TRUE(isBackOnWebView());
        EXPECT_EQ(m_webView.calls, (std::vector<std::string>{"2 "}));
        EXPECT_EQ(musicVolume(), 1.0f);
        runFor(0.1);
        EXPECT_EQ(picture->getReferenceCount(), held - 1);
        picture->release();
        server().clearFaults();
        fx::ResourceManager::getInstance()->removeData("battle_mission_clear");
    }
}

// Without the effect's file nothing would ever end the presentation: the map
// is handed over at once, the music back, the pictures let go.
TEST_F(QuestMapRewardTest, AMissingEffectHandsTheMapOverAtOnce)
{
    const struct {
        const char* effect;
        bool missionClear;
    } cases[] = {{"battle_mission_clear", true}, {"battle_tutorial", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        useResourcesWithout(c.effect);
        download(c.missionClear ? "images/mission_clear/" : "images/tutorial_clear/", "gem.png");
        QuestMapScene* map = openMap(c.missionClear, !c.missionClear, {Reward("gem", 1, "box/", "gem.png")});
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(map->isBusy());
        runFor(0.3);
        EXPECT_FALSE(map->isBusy());
        EXPECT_EQ(effectOf(map), nullptr);
        EXPECT_EQ(musicVolume(), 1.0f);
        EXPECT_EQ(map->getRewardTextureCount(), 0u);
        EXPECT_TRUE(
            logged("このファイル存在しないぞー >> effects/ssbp/" + std::string(c.effect) + "/" + c.effect + ".ssbp"));
        ASSERT_TRUE(settle());
        runFor(0.5);
        m_webView.calls.clear();
        tapWidget(map->getFooter()->getLayout(), "mypage");
        frame();
        EXPECT_EQ(m_webView.calls, (std::vector<std::string>{"2 "}));
        ASSERT_TRUE(settle());
        server().clearRecords();
        std::error_code ignored;
        std::filesystem::remove_all(writablePath() + "images", ignored);
        restoreResources();
    }
}

} // namespace
