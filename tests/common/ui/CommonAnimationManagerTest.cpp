/*
 * Checks that the animation manager plays named layout animations, runs an optional callback at
 * their end, and does neither when switched off. Each test loads the dialog layout, which
 * registers its animations, sets the switch with init() and then steps frames to let time pass.
 * The switch and the registered animations live in singletons, so the fixture puts both back
 * afterwards.
 */
#include "CommonBaseLayerTestScene.h"

#include "common/ui/CommonAnimationManager.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/ui/LayoutAnimation.h"
#include "platform/ui/LayoutAnimationManager.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Widget.h"

namespace {

using corvane::CommonAnimationManager;

class CommonAnimationManagerTest : public CommonBaseLayerTestScene {
protected:
    void SetUp() override
    {
        CommonBaseLayerTestScene::SetUp();
        // The manager outlives the test, so its switch is remembered and restored in TearDown.
        m_switch = manager()->isAnimation();
        ui::Widget* dialog = ui::LayoutReader::getInstance()->widgetFromJsonFile("ccs/DialogUi_4/DialogUi_4.json");
        ASSERT_NE(dialog, nullptr);
        scene()->addChild(dialog);
    }
    void TearDown() override
    {
        manager()->init(m_switch);
        // Asks the layout manager directly, because the common manager's releaseActions does
        // nothing while the switch is off.
        ui::LayoutAnimationManager::getInstance()->releaseActions();
        CommonBaseLayerTestScene::TearDown();
    }

    static CommonAnimationManager* manager() { return CommonAnimationManager::getInstance(); }
    static void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
    static bool registered() { return !ui::LayoutAnimationManager::getInstance()->getFileNames().empty(); }

private:
    bool m_switch = true;
};

TEST_F(CommonAnimationManagerTest, SwitchedOnItPlaysAndRunsTheCallbackOnceAtTheEnd)
{
    ASSERT_TRUE(manager()->init(true));
    int finished = 0;
    eng::CallFunc* callback = eng::CallFunc::create([&] { ++finished; });
    // Keeps the callback alive after the animation lets go of it, so its count can still be read
    // below.
    callback->retain();
    ui::LayoutAnimation* close = manager()->playActionByName("DialogUi_4.json", "dialog2Close", callback);
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isPlaying());
    EXPECT_EQ(finished, 0);
    // 30 frames of 1/60 s are 0.5 s, well past the 0.15 s the animation lasts.
    frames(30);
    EXPECT_EQ(finished, 1) << "0.15 s have passed";
    // Another half second shows that the callback does not run again.
    frames(30);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(callback->getReferenceCount(), 1u) << "let go once the animation has ended";
    callback->release();

    EXPECT_NE(manager()->playActionByName("DialogUi_4.json", "dialog2Open"), nullptr);
    manager()->releaseActions();
    EXPECT_FALSE(registered());
}

TEST_F(CommonAnimationManagerTest, SwitchedOffNothingPlaysAndTheCallbackNeverRuns)
{
    ASSERT_TRUE(manager()->init(false));
    EXPECT_FALSE(manager()->isAnimation());
    int finished = 0;
    EXPECT_EQ(manager()->playActionByName("DialogUi_4.json", "dialog2Open"), nullptr);
    EXPECT_EQ(manager()->playActionByName("DialogUi_4.json", "dialog2Close",
                                          eng::CallFunc::create([&] { ++finished; })),
              nullptr);
    // The animation is registered but idle, so the null results above came from the switch and not
    // from an unknown name.
    EXPECT_FALSE(ui::LayoutAnimationManager::getInstance()->getActionByName("DialogUi_4.json", "dialog2Open")
                     ->isPlaying());
    frames(60);
    EXPECT_EQ(finished, 0);
    manager()->releaseActions();
    EXPECT_TRUE(registered()) << "releasing is switched off too";
}

TEST_F(CommonAnimationManagerTest, NamesThatAreMissingOrNullPlayNothing)
{
    ASSERT_TRUE(manager()->init(true));
    int finished = 0;
    // Handed over with calls that play nothing; the callback must not run as a substitute for an
    // end that never comes.
    eng::CallFunc* callback = eng::CallFunc::create([&] { ++finished; });
    EXPECT_EQ(manager()->playActionByName("DialogUi_4.json", "noSuchAnimation", callback), nullptr);
    EXPECT_EQ(manager()->playActionByName(nullptr, "dialog2Open"), nullptr);
    EXPECT_EQ(manager()->playActionByName("DialogUi_4.json", nullptr, callback), nullptr);
    frames(30);
    EXPECT_EQ(finished, 0);
}

} // namespace
