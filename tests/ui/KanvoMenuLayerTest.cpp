#include "VelkarisDialogTestScene.h"

#include "ui/KanvoMenuLayer.h"
#include "ui/KanvoMenuLayerDelegate.h"

#include "common/store/CommonConfigManager.h"
#include "common/ui/CommonAnimationManager.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/Logging.h"

#include <string>
#include <vector>

namespace {

using velkaris::KanvoMenuLayer;
using velkaris::WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE;

// The footer's side: each choice as "<load type> <page name>".
class RecordingMenuDelegate : public velkaris::KanvoMenuLayerDelegate {
public:
    void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                std::string name) override
    {
        calls.push_back(std::to_string(static_cast<int>(type)) + " " + name);
    }

    std::vector<std::string> calls;
};

// A shown menu over the dialog tests' screen, the click sound on.
class KanvoMenuLayerTest : public VelkarisDialogTestScene {
protected:
    void SetUp() override
    {
        VelkarisDialogTestScene::SetUp();
        corvane::CommonConfigManager::getInstance()->setClickButtonSound(true);
        corvane::CommonConfigManager::getInstance()->setClickButtonSoundPath("se/click");
        m_menu = KanvoMenuLayer::create();
        ASSERT_NE(m_menu, nullptr);
        m_menu->setKanvoMenuLayerDelegate(&m_footer);
        m_menu->setVisible(true);
        scene()->addChild(m_menu);
        frame();
        eng::AudioEngine::getInstance()->clearCalls();
    }

    void tapButton(const std::string& name) { tapWidget(m_menu->getLayout(), name); }
    static size_t clicks()
    {
        size_t count = 0;
        for (const std::string& call : eng::AudioEngine::getInstance()->getCalls()) {
            count += call.rfind("playEffect se/click", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    KanvoMenuLayer* m_menu = nullptr;
    RecordingMenuDelegate m_footer;
};

// With layout animations on, "close" plays "menuClose" and the menu hides
// and reports only when it has ended; another entry tapped meanwhile is not
// reported as well (it would leave the screen after the close).
TEST_F(KanvoMenuLayerTest, CloseWaitsForItsAnimationWhenAnimationsAreOn)
{
    corvane::CommonAnimationManager::getInstance()->init(true);
    tapButton("close");
    runFor(0.1);
    EXPECT_TRUE(m_menu->isVisible());
    EXPECT_TRUE(m_footer.calls.empty());
    tapButton("bbs");
    runFor(0.15);
    EXPECT_FALSE(m_menu->isVisible());
    EXPECT_EQ(m_footer.calls, std::vector<std::string>{"0 "});
    runFor(0.5);
    EXPECT_EQ(m_footer.calls, std::vector<std::string>{"0 "});

    // Every other choice hides at once, animations on or not.
    m_menu->setVisible(true);
    tapButton("title");
    EXPECT_FALSE(m_menu->isVisible());
    EXPECT_EQ(m_footer.calls, (std::vector<std::string>{"0 ", "1 "}));
}

// After a settings choice the settings button ignores its events, sound
// included, until the 0.15 s reset; then it works again.
TEST_F(KanvoMenuLayerTest, SettingsButtonRestsBrieflyAfterAChoice)
{
    tapButton("setting");
    EXPECT_EQ(m_footer.calls, std::vector<std::string>{"8 "});
    EXPECT_EQ(clicks(), 1u);

    m_menu->setVisible(true);
    runFor(0.1);
    tapButton("setting");
    EXPECT_EQ(m_footer.calls.size(), 1u);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(m_menu->isVisible());

    runFor(0.1);
    tapButton("setting");
    EXPECT_EQ(m_footer.calls, (std::vector<std::string>{"8 ", "8 "}));
    EXPECT_EQ(clicks(), 2u);
}

// Shown, the menu takes every touch outside its buttons, so the screen below
// gets none; hidden, it lets them through and its buttons take nothing.
TEST_F(KanvoMenuLayerTest, ShownMenuSwallowsTouchesAndHiddenMenuLetsThemThrough)
{
    tapOutside();
    EXPECT_EQ(screenPresses(), 0);
    EXPECT_TRUE(logged("KanvoMenuLayer::onTouchBegan."));
    EXPECT_TRUE(m_footer.calls.empty());

    m_menu->setVisible(false);
    tapOutside();
    EXPECT_EQ(screenPresses(), 1);
    tapButton("bbs");
    EXPECT_EQ(screenPresses(), 2);
    EXPECT_TRUE(m_footer.calls.empty());
    EXPECT_EQ(clicks(), 0u);
}

// The menu goes with its parent; a choice without a delegate only hides it.
TEST_F(KanvoMenuLayerTest, WithoutDelegateAChoiceOnlyHides)
{
    m_menu->setKanvoMenuLayerDelegate(nullptr);
    tapButton("help");
    EXPECT_FALSE(m_menu->isVisible());
    EXPECT_TRUE(m_footer.calls.empty());
    m_menu->removeFromParent();
    frame();
    EXPECT_TRUE(logged("KanvoMenuLayer destructor"));
}

} // namespace
