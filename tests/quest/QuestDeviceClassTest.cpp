/*
 * Checks that the first result page, the item page and the deck page take their short-screen
 * positions on a 640x960 frame, and where a refused reconnect leads in the tutorial. SetUp skips
 * every fixture test unless the process is the checked child, so an ordinary run reaches their
 * bodies only through the plain test at the end, which names them by pattern. Platform, director
 * and resolution class are singletons shared by the screens, so SetUp sets them before a scene is
 * created and TearDown puts platform and search paths back.
 */
#include "QuestScreenFixture.h"

#include "support/CheckedRun.h"
#include "support/JavaSideSettings.h"
#include "support/JniCheckedTest.h"

#include "api/requests/HttpJsonNewQuestFriend.h"
#include "api/requests/HttpJsonNewQuestResultSetting.h"
#include "common/app/CommonAppManager.h"
#include "platform/effects/Player.h"
#include "platform/engine/base/Platform.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/Scene.h"
#include "quest/QuestBattleUserResultScene.h"
#include "quest/QuestDeckScene.h"
#include "quest/QuestNormalWinResultScene.h"
#include "tools/gameserver/Fault.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velkaris::QuestBattleUserResultScene;
using velkaris::QuestDeckScene;
using velkaris::QuestNormalWinResultScene;

// The quest screens on the resolution class "iPhone4" (640x960), which the
// application frame decides at start-up through the Java side: so these run
// in the child started with the JVM's JNI checks on.
class QuestDeviceClassTest : public QuestScreenFixture {
protected:
    void SetUp() override
    {
        if (!javatest::isCheckedChild()) {
            GTEST_SKIP() << "runs in the child started with -Xcheck:jni";
        }
        // Static, so the settings are loaded once per process and later tests reuse the same
        // outcome. An empty string means success; anything else is the error text.
        static const std::string javaSide = javatest::loadJavaSideSettings();
        ASSERT_TRUE(javaSide.empty()) << javaSide;
        QuestScreenFixture::SetUp();
        // A fatal assertion in the base SetUp ends only that function, so without this check the
        // set-up would go on with a half-built fixture.
        if (HasFatalFailure()) {
            return;
        }
        // Platform and frame size have to stand before init, which settles the resolution name.
        // The assertion after it keeps a test body from running on another class.
        eng::Platform::getInstance()->setTargetPlatform(eng::TargetPlatform::IPhone);
        eng::Director::getInstance()->setFrameSize(640.0f, 960.0f);
        ASSERT_TRUE(corvane::CommonAppManager::getInstance()->init(false));
        ASSERT_EQ(corvane::CommonAppManager::getInstance()->getResolutionName(), "iPhone4");
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown after a skipped SetUp too. The base SetUp has not run then, so
        // there is nothing to take down.
        if (IsSkipped()) {
            return;
        }
        eng::Platform::getInstance()->setTargetPlatform(eng::TargetPlatform::Android);
        QuestScreenFixture::TearDown();
        eng::FileUtils::getInstance()->setSearchPaths({});
    }

    eng::Scene* resultPage(bool tutorial = false)
    {
        const WonBattle battle = wonBattle("B1", 4, "7", tutorial, {1});
        return QuestBattleUserResultScene::createScene(&m_webView, battle.input, battle.model);
    }
};

// The first result page sits 20 points higher, its card slots 140 lower;
// the item page holds 16 slots per page, 135 lower; the deck arrows stand at
// 0.46 of the page's height.
TEST_F(QuestDeviceClassTest, TheScreensFollowTheShortScreen)
{
    replaceWith(resultPage());
    QuestBattleUserResultScene* first = running<QuestBattleUserResultScene>();
    ASSERT_NE(first, nullptr);
    const eng::Size size = first->getContentSize();
    EXPECT_EQ(size.height, 960.0f);
    eng::Node* layout = first->getChildByName("Result_quest_result");
    ASSERT_NE(layout, nullptr);
    // With the height of 960 the layout's y is 960 + 20 = 980, just above the upper edge.
    EXPECT_EQ(layout->getPosition(), eng::Vec2(size.width / 2, size.height + 20.0f));
    // The shift is read two parents above the character layout: the container has moved, not the
    // single slot.
    EXPECT_EQ(first->getCharaLayout(1)->getParent()->getParent()->getPositionY(), -140.0f);
    ASSERT_TRUE(settle());

    auto* result = new velkaris::HttpDataNewQuestResultSettingNormalResponse();
    std::string items;
    // 17 items are one more than a page holds: the label reads "1 / 2", slots 0 to 15 exist, and
    // slot 16 is null on the first page.
    for (int i = 0; i < 17; ++i) {
        items += std::string(i > 0 ? ", " : "") +
                 "{\"item_name\": \"i\", \"item_img_path\": \"box/\", \"item_img_file\": \"beast_40.png\"}";
    }
    result->init("{\"result_type\": \"1\", \"item_key\": [" + items + "]}");
    const WonBattle battle = wonBattle("B1", 4, "7", false, {1});
    replaceWith(QuestNormalWinResultScene::createScene(&m_webView, battle.input, battle.model, result));
    QuestNormalWinResultScene* page = running<QuestNormalWinResultScene>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(QuestNormalWinResultScene::ONE_PAGE_MAX_ITEM_COUNT, 16);
    EXPECT_EQ(page->getPageLabelText(), "1 / 2");
    EXPECT_NE(page->getSlot(15), nullptr);
    EXPECT_EQ(page->getSlot(16), nullptr);
    EXPECT_EQ(page->getSlot(0)->getParent()->getPositionY(), -135.0f);
    ASSERT_TRUE(settle());

    auto* friends = new velkaris::HttpDataNewQuestFriendArrayResponse();
    friends->init(dataFile("api/newquest/friend.json"));
    replaceWith(QuestDeckScene::createScene(&m_webView, 1, 0.0f, 0.0f, 1, 1, 0, 0, friends));
    QuestDeckScene* decks = running<QuestDeckScene>();
    ASSERT_NE(decks, nullptr);
    ASSERT_TRUE(pumpUntil([decks] { return decks->isReady(); }));
    int arrows = 0;
    for (eng::Node* child : decks->getChildren()) {
        auto* player = dynamic_cast<fx::Player*>(child);
        if (player != nullptr && player->getPlayAnimeName() == "party/arrow") {
            ++arrows;
            // 600 * 0.46 puts both arrows at a height of 276.
            EXPECT_FLOAT_EQ(player->getPositionY(), 600.0f * 0.46f);
        }
    }
    EXPECT_EQ(arrows, 2);
}

// In the tutorial a refused reconnect on the first result page leads to the
// title screen.
TEST_F(QuestDeviceClassTest, RefusingToReconnectInTheTutorialLeadsToTheTitle)
{
    // The fault is set before the page is pushed, so the page's first request already meets it.
    server().setFault("newquest/result_setting", gameserver::Fault::status(500));
    push(resultPage(true));
    QuestBattleUserResultScene* page = running<QuestBattleUserResultScene>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpUntil([this] { return requests("newquest/result_setting") == 1; }));
    ASSERT_TRUE(settle());
    runFor(0.2);
    answerReconnect(page, false);
    EXPECT_EQ(eng::Director::getInstance()->getSceneStackDescription(), "[Scene, TitleScene]");
    EXPECT_TRUE(m_webView.calls.empty());
}

// A plain TEST without the fixture, so it is not skipped in the ordinary run. Its own suite name
// does not match the pattern, so the child does not start a further child.
TEST(QuestDeviceClassChecks, TheDeviceClassTestsPassWithTheJniChecksOn)
{
    javatest::expectCleanCheckedRun("QuestDeviceClassTest.*");
}

} // namespace
