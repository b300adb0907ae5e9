/*
 * Exercises what a native screen gets from its mix-in: handing a menu choice back to the web view,
 * and naming background pictures by frame size. The menu cases pass a load type and page name
 * through the screen into a recording delegate, then compare its whole call list with the row. The
 * path cases start an app frame of the row's size before asking a new screen for its two paths.
 * Their fixture swaps the shared resource root and puts it back afterwards. The last test runs
 * those path cases again under the JNI checks.
 */
#include "VelkarisDialogTestScene.h"
#include "support/SourceTree.h"
#include "support/JniCheckedTest.h"

#include "ui/KanvoSceneDelegate.h"
#include "ui/VelkarisSceneFunction.h"

#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/Layer.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using LoadType = velkaris::WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE;

// The web view scene's side of the hand-back.
class WebViewSide : public velkaris::KanvoSceneDelegate {
public:
    void onCallbackFromKanvoSceneToWebView(LoadType type, std::string query) override
    {
        calls.emplace_back(static_cast<int>(type), query);
    }

    std::vector<std::pair<int, std::string>> calls;
};

// A native screen: its screen base beside the mix-in.
class NativeScreen : public eng::Layer, public velkaris::VelkarisSceneFunction {
};

// (load type, page name, what reaches the web view: nothing or the query)
using MenuCase = std::tuple<int, std::string, std::vector<std::pair<int, std::string>>>;

class VelkarisSceneFunctionMenuTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(VelkarisSceneFunctionMenuTest, LoadTypeReachesTheWebViewWithItsQuery)
{
    NativeScreen screen;
    WebViewSide webView;
    // The cast lets the table hold plain ints, including numbers for which no call is expected.
    screen.onClickKanvoMenuButton(static_cast<LoadType>(std::get<0>(GetParam())), &webView, std::get<1>(GetParam()));
    // Comparing the whole list also catches a second call; an empty list in the row means the
    // delegate must not be called.
    EXPECT_EQ(webView.calls, std::get<2>(GetParam()));
}

std::vector<MenuCase> menuCases()
{
    std::vector<MenuCase> cases;
    for (const int type : {1, 2, 3, 4, 5, 6, 8, 9, 11}) {
        // The name counts for type 7 alone.
        cases.push_back(MenuCase{type, "present", {{type, ""}}});
    }
    cases.push_back(MenuCase{7, "present", {{7, "name=present"}}});
    cases.push_back(MenuCase{7, "", {{7, "name="}}});
    // Appended as it is, without encoding.
    cases.push_back(MenuCase{7, "news&page=2 お知らせ", {{7, "name=news&page=2 お知らせ"}}});
    // 10 lies between the forwarded 9 and 11, so a plain range check from 1 to 11 would fail here.
    for (const int type : {0, 10, -1, 12}) {
        cases.push_back(MenuCase{type, "present", {}});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(LoadTypes, VelkarisSceneFunctionMenuTest, ::testing::ValuesIn(menuCases()));

TEST(VelkarisSceneFunctionTest, NoDelegateIsNoCrash)
{
    NativeScreen screen;
    // Type 2 is forwarded when a delegate is given, so here the null pointer alone stops it. The
    // log line shows that this branch was reached.
    screen.onClickKanvoMenuButton(static_cast<LoadType>(2), nullptr, "");
    EXPECT_TRUE(eng::Log::getInstance()->contains("VelkarisSceneFunction::onClickKanvoMenuButton no delegate"));
}

// (platform, frame width, frame height, battle background, deck background)
using ResolutionCase = std::tuple<eng::TargetPlatform, float, float, std::string, std::string>;

// WithParamInterface adds just the parameter access. TestWithParam would bring in a second
// testing::Test base beside the one from JniCheckedTest.
class VelkarisSceneFunctionPathTest : public javatest::JniCheckedTest,
                                      public ::testing::WithParamInterface<ResolutionCase> {
protected:
    void SetUp() override
    {
        javatest::JniCheckedTest::SetUp();
        // A skip in the base SetUp does not end this method by itself. Returning here leaves
        // m_previousResources empty, which tells TearDown that there is nothing to restore.
        if (IsSkipped()) {
            return;
        }
        m_previousResources = eng::FileUtils::getInstance()->getResourceRoot();
        eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
    }

    void TearDown() override
    {
        if (!m_previousResources.empty()) {
            restoreAppFrame();
            eng::FileUtils::getInstance()->setResourceRoot(m_previousResources);
            eng::Director::getInstance()->reset();
        }
        javatest::JniCheckedTest::TearDown();
    }

private:
    std::string m_previousResources;
};

TEST_P(VelkarisSceneFunctionPathTest, BackgroundsCarryTheDeviceClassSizes)
{
    // The frame has to be running before the paths are asked for, because the expected sizes
    // follow from it.
    ASSERT_TRUE(startAppFrame(std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam())));
    NativeScreen screen;
    const std::string battle = screen.getBattleBgImagePath("1");
    const std::string deck = screen.getDeckBgImagePath("1");
    EXPECT_EQ(battle, std::get<3>(GetParam()));
    EXPECT_EQ(deck, std::get<4>(GetParam()));
    // The packaged backgrounds are named so.
    EXPECT_FALSE(eng::FileUtils::getInstance()->fullPathForFilename(battle).empty()) << battle;
    EXPECT_FALSE(eng::FileUtils::getInstance()->fullPathForFilename(deck).empty()) << deck;
    // Nothing checks the name.
    EXPECT_EQ(screen.getBattleBgImagePath(""), "bg/_" + battle.substr(battle.find('_') + 1));
}

// Height divided by width separates the battle rows: 1920/1080 and 1334/750 are about 1.78 and
// expect 640x1136, while 800/480, about 1.67, and anything squarer expect 640x960. The deck size
// is the same in every row.
INSTANTIATE_TEST_SUITE_P(
    Resolutions, VelkarisSceneFunctionPathTest,
    ::testing::Values(
        ResolutionCase{eng::TargetPlatform::Android, 1080, 1920, "bg/1_640x1136.jpg", "bg/1_640x310.png"},
        ResolutionCase{eng::TargetPlatform::Android, 1080, 1776, "bg/1_640x960.jpg", "bg/1_640x310.png"},
        ResolutionCase{eng::TargetPlatform::Android, 720, 1280, "bg/1_640x1136.jpg", "bg/1_640x310.png"},
        ResolutionCase{eng::TargetPlatform::Android, 480, 800, "bg/1_640x960.jpg", "bg/1_640x310.png"},
        ResolutionCase{eng::TargetPlatform::IPhone, 750, 1334, "bg/1_640x1136.jpg", "bg/1_640x310.png"},
        ResolutionCase{eng::TargetPlatform::IPhone, 640, 960, "bg/1_640x960.jpg", "bg/1_640x310.png"},
        ResolutionCase{eng::TargetPlatform::IPad, 1536, 2048, "bg/1_640x960.jpg", "bg/1_640x310.png"}));

TEST(VelkarisSceneFunctionJniChecks, ResolutionsPassWithTheJniChecksOn)
{
    // The filter is the instantiation prefix plus the suite name, so renaming either one means
    // changing this string too.
    javatest::expectCleanCheckedRun("Resolutions/VelkarisSceneFunctionPathTest.*");
}

} // namespace
