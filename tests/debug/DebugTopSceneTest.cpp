/*
 * Walks the developer menu: its numbered buttons push pages, their close buttons come back, and
 * its own close returns to the screen that pushed it. Small helpers read the buttons, their labels
 * and the recorded audio calls from the live nodes. The tests tell a push from a replacement by
 * the size of the scene stack and by which scene runs after a close.
 */
#include "DebugServerFixture.h"
#include "DebugStage.h"

#include "debug/Debug1001Scene.h"
#include "debug/Debug1002Scene.h"
#include "debug/Debug1003Scene.h"
#include "debug/Debug1004Scene.h"
#include "debug/DebugTopScene.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/Menu.h"
#include "platform/engine/nodes/MenuItemImage.h"
#include "platform/engine/textures/Label.h"
#include "webview/WebViewMenuLayer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using velkaris::DebugTopScene;

// The menu items of a page, in the order they were added.
std::vector<eng::MenuItemImage*> buttonsOf(const eng::Node* page)
{
    // Takes the first item of each menu child; children that are no menu, empty menus and menus
    // that begin with another kind of item are passed over.
    std::vector<eng::MenuItemImage*> buttons;
    for (eng::Node* child : page->getChildren()) {
        if (dynamic_cast<eng::Menu*>(child) != nullptr && !child->getChildren().empty()) {
            if (auto* item = dynamic_cast<eng::MenuItemImage*>(child->getChildren().front())) {
                buttons.push_back(item);
            }
        }
    }
    return buttons;
}

std::string labelOf(const eng::Node* button)
{
    // The first label among the button's children counts; a button without one gives an empty
    // text, which fails the comparison in the test.
    for (const eng::Node* child : button->getChildren()) {
        if (const auto* label = dynamic_cast<const eng::Label*>(child)) {
            return label->getString();
        }
    }
    return std::string();
}

// Searches the whole list of recorded calls, so a caller that wants to know about one page must
// clear the list before opening it.
bool stoppedMusic()
{
    const std::vector<std::string>& calls = eng::AudioEngine::getInstance()->getCalls();
    return std::find(calls.begin(), calls.end(), "stopBackgroundMusic release") != calls.end();
}

class DebugTopSceneTest : public DebugServerFixture {};

TEST_F(DebugTopSceneTest, EachNumberedButtonPushesTheSceneItsLabelNamesAndItsCloseComesBack)
{
    DebugTopScene* menu = debugtest::openPage<DebugTopScene>(DebugTopScene::createScene());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(stoppedMusic()) << "the menu has no music of its own";
    const std::vector<eng::MenuItemImage*> buttons = buttonsOf(menu);
    // The closing button comes first, then the four numbered ones; the index i + 1 below relies on
    // that.
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_EQ(labelOf(buttons[0]), "閉じる");
    EXPECT_FLOAT_EQ(buttons[0]->getPositionX(), 320.0f);
    EXPECT_FLOAT_EQ(buttons[0]->getPositionY(), 1136.0f * 90.0f / 100.0f);

    // y is a percentage of the screen height: 68 stands for 1136 * 68 / 100 = 772.48.
    const struct {
        const char* label;
        float y;
        std::string scene;
        const char* destructor;
    } cases[] = {
        {"Debug1001", 68.0f, "Debug1001Scene", "Debug1001Scene destructor"},
        {"Debug1002", 56.0f, "Debug1002Scene", "Debug1002Scene destructor"},
        {"Debug1003", 44.0f, "Debug1003Scene", "Debug1003Scene destructor"},
        {"Debug1004", 32.0f, "Debug1004Scene", "Debug1004Scene destructor"},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].label);
        eng::MenuItemImage* button = buttons[i + 1];
        EXPECT_EQ(labelOf(button), cases[i].label);
        EXPECT_EQ(button->getTag(), static_cast<int>(i + 1));
        EXPECT_FLOAT_EQ(button->getPositionY(), 1136.0f * cases[i].y / 100.0f);
        // Without this, the stop recorded for the menu or an earlier page would satisfy the check
        // after the push.
        eng::AudioEngine::getInstance()->clearCalls();
        screentest::tap(debugtest::centreOf(button));
        screentest::frame();
        const eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(running->getContentName(), cases[i].scene);
        // The menu stays beneath the pushed page, which is why the button pointers gathered before
        // the loop can be used again in the next round.
        EXPECT_EQ(eng::Director::getInstance()->getSceneStack().size(), 2u);
        EXPECT_TRUE(stoppedMusic());

        // Every one closes with the button at (50 %, 10 %), once the grid
        // page's request has let its loading layer go.
        EXPECT_TRUE(waitForClient());
        screentest::frame();
        screentest::tap(eng::Vec2(320.0f, 113.6f));
        screentest::frame();
        screentest::frame();
        EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getContentName(), "DebugTopScene");
        // Each page has its own destructor text, so a line left by an earlier round can't pass for
        // this one.
        EXPECT_TRUE(screentest::logged(cases[i].destructor));
        EXPECT_TRUE(waitForClient());
    }
}

TEST_F(DebugTopSceneTest, ClosingTheMenuReturnsToTheHomeScreenThatPushedIt)
{
    eng::Scene* home = eng::Scene::create();
    velkaris::WebViewMenuLayer* homeMenu = velkaris::WebViewMenuLayer::create();
    ASSERT_NE(homeMenu, nullptr);
    home->addChild(homeMenu);
    // The home screen has to run first, so that the menu is pushed on top of it and its close has
    // a scene to return to.
    eng::Director::getInstance()->runWithScene(home);
    screentest::frame();
    homeMenu->onClickDebug(nullptr);
    screentest::frame();
    DebugTopScene* menu = debugtest::runningPage<DebugTopScene>();
    ASSERT_NE(menu, nullptr) << "the developer menu is pushed in a developer build";
    menu->clickClose(nullptr);
    screentest::frame();
    // The same scene object runs again, not a new one like it, and the director goes on because a
    // scene was left.
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), home);
    EXPECT_FALSE(eng::Director::getInstance()->isEnded());
}

TEST_F(DebugTopSceneTest, AnUnknownTagOpensNothing)
{
    DebugTopScene* menu = debugtest::openPage<DebugTopScene>(DebugTopScene::createScene());
    ASSERT_NE(menu, nullptr);
    eng::Node stranger;
    // The buttons carry tags 1 to 4, so 5 is the first number without a page. The missing sender
    // is tried as well, and the stack must still hold the menu alone.
    stranger.setTag(5);
    menu->clickNext(&stranger);
    menu->clickNext(nullptr);
    screentest::frame();
    EXPECT_EQ(eng::Director::getInstance()->getSceneStack().size(), 1u);
}

} // namespace
