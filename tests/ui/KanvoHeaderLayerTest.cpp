#include "KanvoScreenTestScene.h"
#include "support/HeaderAnswerValues.h"

#include "ui/KanvoHeaderLayer.h"
#include "ui/KanvoHeaderLayerDelegate.h"

#include "api/SingletonUserCache.h"
#include "common/ui/CommonImageViewProxy.h"
#include "common/util/FileUtils.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/ui/Helper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace {

using velkaris::KanvoHeaderLayer;
using velkaris::SingletonUserCache;

class RecordingHeaderDelegate : public velkaris::KanvoHeaderLayerDelegate {
public:
    void onHeaderBack(int backTag) override { calls.push_back("back " + std::to_string(backTag)); }
    void onHeaderSwitch(int switchTag) override { calls.push_back("switch " + std::to_string(switchTag)); }

    std::vector<std::string> calls;
};

// What the header shows, read from its widgets.
struct Shown {
    std::string name;
    std::string level;
    std::string questPoints;
    float expPercent = -1.0f;
    float questPointPercent = -1.0f;
};

class KanvoHeaderLayerTest : public KanvoScreenTestScene {
protected:
    // The values a header finds in the user cache.
    static void storeHeader(const std::string& name, const std::string& level, int vitality, int maxVitality,
                            int curExp, int maxExp)
    {
        SingletonUserCache* cache = SingletonUserCache::getInstance();
        cache->setHeaderUserName(name);
        cache->setHeaderUserLevel(level);
        cache->setHeaderVitality(vitality);
        cache->setHeaderMaxVitality(maxVitality);
        cache->setHeaderNextCurExp(curExp);
        cache->setHeaderNextMaxExp(maxExp);
    }
    static void storeLeader(const std::string& url, const std::string& path, const std::string& fileName)
    {
        SingletonUserCache* cache = SingletonUserCache::getInstance();
        cache->setHeaderLeaderImageUrl(url);
        cache->setHeaderLeaderImgPath(path);
        cache->setHeaderLeaderImgFileName(fileName);
    }

    // A header on the running screen.
    KanvoHeaderLayer* addHeader()
    {
        KanvoHeaderLayer* header = KanvoHeaderLayer::create();
        if (header != nullptr) {
            header->setKanvoHeaderLayerDelegate(&m_screen);
            scene()->addChild(header);
        }
        return header;
    }

    static Shown shown(const KanvoHeaderLayer* header)
    {
        Shown values;
        ui::Widget* layout = header->getLayout();
        values.name = text(layout, "nickname")->getString();
        values.level = text(layout, "exp/level")->getString();
        values.questPoints = text(layout, "quest_pt/quest_pt")->getString();
        values.expPercent = bar(layout, "exp/bar")->getPercent();
        values.questPointPercent = bar(layout, "quest_pt/bar")->getPercent();
        return values;
    }
    static ui::Text* text(ui::Widget* layout, const std::string& path)
    {
        return dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByPath(layout, path));
    }
    static ui::LoadingBar* bar(ui::Widget* layout, const std::string& path)
    {
        return dynamic_cast<ui::LoadingBar*>(ui::Helper::seekWidgetByPath(layout, path));
    }
    static ui::ImageView* leaderCard(const KanvoHeaderLayer* header)
    {
        return dynamic_cast<ui::ImageView*>(header->getLayout()->getChildByName("leadercard"));
    }
    static bool visible(const KanvoHeaderLayer* header, const std::string& name)
    {
        return header->getLayout()->getChildByName(name)->isVisible();
    }
    static void setBakFlag(const std::string& flag)
    {
        eng::Dictionary* settings = eng::Dictionary::create();
        settings->setObject(eng::String::create(flag), "media_server_bak_flag");
        corvane::CommonSettingManager::getInstance()->setDictionary(settings);
    }

    RecordingHeaderDelegate m_screen;
};

// Before the answer the header shows the cached values; the answer then
// replaces them and is written back, so the next header shows it at once.
TEST_F(KanvoHeaderLayerTest, ShowsCachedValuesThenTheAnswerWhichItStores)
{
    storeHeader("ゲスト", "3", 7, 30, 10, 40);
    KanvoHeaderLayer* header = addHeader();
    ASSERT_NE(header, nullptr);
    Shown before = shown(header);
    EXPECT_EQ(before.name, "ゲスト");
    EXPECT_EQ(before.level, "3");
    EXPECT_EQ(before.questPoints, "7/30");
    EXPECT_NEAR(before.questPointPercent, 23.333f, 0.01f);
    EXPECT_FLOAT_EQ(before.expPercent, 25.0f);
    EXPECT_FLOAT_EQ(text(header->getLayout(), "nickname")->getScale(), 0.85f);
    ui::Text* questPointText = text(header->getLayout(), "quest_pt/quest_pt");
    EXPECT_TRUE(questPointText->isOutlineEnabled());
    EXPECT_EQ(questPointText->getOutlineSize(), 4);
    EXPECT_EQ(questPointText->getOutlineColor(), eng::Color4B(0, 0, 0, 255));

    ASSERT_TRUE(pumpUntil([header] { return header->getResponse() != nullptr; }));
    Shown after = shown(header);
    EXPECT_EQ(after.name, "テストユーザー");
    EXPECT_EQ(after.level, "12");
    EXPECT_EQ(after.questPoints, "30/50");
    EXPECT_FLOAT_EQ(after.questPointPercent, 60.0f);
    EXPECT_FLOAT_EQ(after.expPercent, 40.0f);
    EXPECT_EQ(server().getRecords("user/json/get_header").size(), 1u);

    EXPECT_EQ(screentest::cachedHeaderValues(), screentest::standInHeaderValues(rootUrl() + "media/ios_velka/"));
    const std::string leaderUrl = rootUrl() + "media/ios_velka/box/beast_80.png";

    // The answer named a leader card: the picture comes from the media host.
    const std::string key = corvane::FileUtils::getTexutureKeyWithUrl(leaderUrl);
    ASSERT_TRUE(pumpUntil([header, &key] { return leaderCard(header)->getTextureFile() == key; }));
    EXPECT_NE(eng::TextureCache::getInstance()->getTextureForKey(key), nullptr);

    // A screen opened next shows the stored answer and the cached picture
    // before its own refresh has answered.
    server().setFault("user/json/get_header", gameserver::Fault::status(503));
    KanvoHeaderLayer* next = addHeader();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(shown(next).questPoints, "30/50");
    EXPECT_EQ(shown(next).name, "テストユーザー");
    EXPECT_EQ(leaderCard(next)->getTextureFile(), key);
    EXPECT_EQ(server().getRecords("media/ios_velka/box/beast_80.png").size(), 1u);
}

// A bar whose maximum is 0 or less shows 0 %, and no bar leaves 0..100; the
// quest point text shows the numbers as they are. The first start has 0/0.
TEST_F(KanvoHeaderLayerTest, BarsStayWithinZeroAndHundredPercent)
{
    const struct {
        int current;
        int maximum;
        float percent;
        const char* text;
    } rows[] = {
        {0, 0, 0.0f, "0/0"},     {5, 0, 0.0f, "5/0"},       {5, -3, 0.0f, "5/-3"},  {-5, 30, 0.0f, "-5/30"},
        {40, 30, 100.0f, "40/30"}, {30, 30, 100.0f, "30/30"}, {1, 3, 33.333f, "1/3"},
    };
    for (const auto& row : rows) {
        storeHeader("", "", row.current, row.maximum, row.current, row.maximum);
        KanvoHeaderLayer* header = KanvoHeaderLayer::create();
        ASSERT_NE(header, nullptr);
        const Shown values = shown(header);
        EXPECT_NEAR(values.questPointPercent, row.percent, 0.01f) << row.text;
        EXPECT_NEAR(values.expPercent, row.percent, 0.01f) << row.text;
        EXPECT_EQ(values.questPoints, row.text);
    }
    EXPECT_TRUE(waitForClient());
    server().clearRecords();

    // Nothing stored at all: empty name and level, no leader picture asked for.
    SingletonUserCache::getInstance()->clearAll();
    server().setFault("user/json/get_header", gameserver::Fault::status(503));
    KanvoHeaderLayer* header = addHeader();
    ASSERT_NE(header, nullptr);
    const Shown values = shown(header);
    EXPECT_EQ(values.name, "");
    EXPECT_EQ(values.level, "");
    EXPECT_EQ(values.questPoints, "0/0");
    EXPECT_EQ(values.questPointPercent, 0.0f);
    EXPECT_EQ(values.expPercent, 0.0f);
    EXPECT_TRUE(waitForClient());
    EXPECT_EQ(server().getRecords().size(), 1u);
}

// A refresh that fails, or answers no JSON object, ends the poll: one
// request, "header is abnormal", the cached values stay and stay stored.
TEST_F(KanvoHeaderLayerTest, FailedRefreshKeepsTheCachedValues)
{
    const gameserver::Fault faults[] = {gameserver::Fault::status(503), gameserver::Fault::notJson()};
    for (const gameserver::Fault& fault : faults) {
        eng::Log::getInstance()->clear();
        server().clearRecords();
        server().setFault("user/json/get_header", fault);
        storeHeader("ゲスト", "3", 7, 30, 10, 40);
        KanvoHeaderLayer* header = addHeader();
        ASSERT_NE(header, nullptr);
        ASSERT_TRUE(pumpUntil([] { return eng::Log::getInstance()->contains("header is abnormal"); }));
        runFor(1.0);
        EXPECT_EQ(header->getResponse(), nullptr);
        EXPECT_EQ(shown(header).questPoints, "7/30");
        EXPECT_EQ(shown(header).name, "ゲスト");
        EXPECT_EQ(SingletonUserCache::getInstance()->getHeaderMaxVitality(), 30);
        EXPECT_EQ(server().getRecords("user/json/get_header").size(), 1u);
        header->removeFromParent();
    }
}

// The stored address only says that there is a picture; the picture is
// fetched from the media root of the moment (here the backup root) with the
// stored folder and file name.
TEST_F(KanvoHeaderLayerTest, LeaderPictureComesFromTheActiveMediaRoot)
{
    server().setFault("user/json/get_header", gameserver::Fault::status(503));
    storeLeader("http://old.example/ios_velka/box/dragon_80.png", "box/", "dragon_80.png");
    setBakFlag("1");
    KanvoHeaderLayer* header = addHeader();
    ASSERT_NE(header, nullptr);
    const std::string url = rootUrl() + "static/img/box/dragon_80.png";
    const std::string key = corvane::FileUtils::getTexutureKeyWithUrl(url);
    ASSERT_TRUE(pumpUntil([header, &key] { return leaderCard(header)->getTextureFile() == key; }));
    EXPECT_EQ(server().getRecords("static/img/box/dragon_80.png").size(), 1u);
    EXPECT_TRUE(server().getRecords("media/ios_velka/box/dragon_80.png").empty());
}

// A screen that goes while its leader picture is still on the way takes its
// bar with it; the late answer finds no bar, no view and no proxy.
TEST_F(KanvoHeaderLayerTest, BarGoneWhileItsPictureLoadsDropsTheLateAnswer)
{
    server().setFault("user/json/get_header", gameserver::Fault::status(503));
    hold("media/ios_velka/box/dragon_80.png");
    storeLeader("stored", "box/", "dragon_80.png");
    KanvoHeaderLayer* header = addHeader();
    ASSERT_NE(header, nullptr);
    auto* proxy =
        dynamic_cast<corvane::CommonImageViewProxy*>(header->getChildByTag(KanvoHeaderLayer::kLeaderCardProxyTag));
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->getImageView(), leaderCard(header));
    EXPECT_EQ(proxy->getFetchCount(), 1u);

    header->removeFromParent();
    frame();
    release("media/ios_velka/box/dragon_80.png");
    EXPECT_TRUE(waitForClient());
    runFor(0.2);
    EXPECT_EQ(server().getRecords("media/ios_velka/box/dragon_80.png").size(), 1u);
    const std::string key = corvane::FileUtils::getTexutureKeyWithUrl(rootUrl() + "media/ios_velka/box/dragon_80.png");
    EXPECT_EQ(eng::TextureCache::getInstance()->getTextureForKey(key), nullptr);
}

// Back is shown and reports its tag 0; switch is hidden until a screen
// shows it; reload never shows. Without a delegate a tap only clicks.
TEST_F(KanvoHeaderLayerTest, BackAndSwitchReportTheirTagsToTheScreen)
{
    server().setFault("user/json/get_header", gameserver::Fault::status(503));
    KanvoHeaderLayer* header = addHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(visible(header, "back"));
    EXPECT_FALSE(visible(header, "switch"));
    EXPECT_FALSE(visible(header, "reload"));
    takePlays();

    tapWidget(header->getLayout(), "back");
    EXPECT_EQ(m_screen.calls, std::vector<std::string>{"back 0"});
    header->hideHeaderBackButton();
    header->showHeaderSwitchButton();
    EXPECT_FALSE(visible(header, "back"));
    tapWidget(header->getLayout(), "switch");
    EXPECT_EQ(m_screen.calls, (std::vector<std::string>{"back 0", "switch 0"}));
    EXPECT_EQ(takePlays().size(), 2u);

    header->setKanvoHeaderLayerDelegate(nullptr);
    tapWidget(header->getLayout(), "switch");
    EXPECT_EQ(m_screen.calls.size(), 2u);
    EXPECT_EQ(takePlays(), std::vector<std::string>{"se/click.ogg 1.00"});

    header->hideHeaderBody();
    EXPECT_FALSE(header->isVisible());
    header->showHeaderBody();
    EXPECT_TRUE(header->isVisible());
}

// On a wider screen the bar keeps its width and grows in height with the
// screen's width; it sits 45 above the top minus its drawn height.
TEST_F(KanvoHeaderLayerTest, HeightFollowsTheScreenWidth)
{
    server().setFault("user/json/get_header", gameserver::Fault::status(503));
    eng::Director::getInstance()->setDesignResolutionSize(750.0f, 1334.0f, eng::ResolutionPolicy::EXACT_FIT);
    KanvoHeaderLayer* header = KanvoHeaderLayer::create();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getLayout()->getPosition(), eng::Vec2(0.0f, 1334.0f - 150.0f + 45.0f));
    EXPECT_EQ(header->getLayout()->getContentSize(), eng::Size(640.0f, 150.0f * 750.0f / 640.0f));
    EXPECT_EQ(leaderCard(header)->getContentSize(), eng::Size(90.0f, 90.0f * 750.0f / 640.0f));
    EXPECT_EQ(leaderCard(header)->getPositionY(), 42.0f);
}

} // namespace
