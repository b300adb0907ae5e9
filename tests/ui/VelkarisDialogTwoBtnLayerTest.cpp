/*
 * Drives the two-button dialog on a test scene with simulated taps and stepped time, and checks
 * when its answer arrives, which button it names and whether the dialog has gone by then.
 * addDialog builds each dialog and wires it to a TwoBtnAnswers recorder, which the tests read
 * after moving time on with runFor. Dialogs set to hide are also checked for showing again and for
 * giving one answer per close. The device suite repeats a press on several platforms and frame
 * sizes to see which layout and animations are used, and the last test passes that suite to a
 * checked JNI run.
 */
#include "VelkarisDialogTestScene.h"
#include "support/JniCheckedTest.h"

#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisDialogTwoBtnLayerDelegate.h"

#include "platform/engine/scheduling/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutAnimation.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

using velkaris::VelkarisDialogTwoBtnLayer;

// Each answer: which button, when (virtual seconds) and whether the dialog
// was still shown on the scene at that moment.
class TwoBtnAnswers final : public velkaris::VelkarisDialogTwoBtnLayerDelegate {
public:
    struct Answer {
        std::string button;
        double time;
        bool shown;
    };

    TwoBtnAnswers(const eng::Node* scene, const VelkarisDialogTwoBtnLayer* dialog) : m_scene(scene), m_dialog(dialog)
    {
    }

    void onVelkarisDialogTwoBtnLeftButton() override { note("left"); }
    void onVelkarisDialogTwoBtnRightButton() override { note("right"); }

    std::vector<Answer> answers;

private:
    void note(const std::string& button)
    {
        const std::vector<eng::Node*>& children = m_scene->getChildren();
        const bool onScene = std::find(children.begin(), children.end(), m_dialog) != children.end();
        // Until the search succeeds the dialog pointer is only compared. The && stops there when
        // the dialog has left the scene, so isVisible is not called on a dialog that may already
        // be destroyed.
        answers.push_back({button, eng::Clock::getInstance()->now(), onScene && m_dialog->isVisible()});
    }

    const eng::Node* m_scene;
    const VelkarisDialogTwoBtnLayer* m_dialog;
};

// Returns null and leaves answers and owner untouched when create fails, so callers assert on the
// result before using either. The dialog is given the raw pointer while owner holds the recorder,
// so time must be stepped only while owner is in scope.
VelkarisDialogTwoBtnLayer* addDialog(eng::Node* parent, TwoBtnAnswers*& answers, std::unique_ptr<TwoBtnAnswers>& owner)
{
    VelkarisDialogTwoBtnLayer* dialog = VelkarisDialogTwoBtnLayer::create("再接続しますか？", "はい", "いいえ");
    if (dialog != nullptr) {
        owner.reset(new TwoBtnAnswers(parent, dialog));
        answers = owner.get();
        dialog->setDelegate(answers);
        dialog->setVisible(true);
        parent->addChild(dialog);
    }
    return dialog;
}

// (layout animations, button widget, expected answer, seconds from the press to the answer)
using PressCase = std::tuple<bool, std::string, std::string, double>;

class VelkarisDialogTwoBtnLayerTest : public VelkarisDialogTestScene,
                                      public ::testing::WithParamInterface<PressCase> {};

TEST_P(VelkarisDialogTwoBtnLayerTest, AnswerComesAfterTheCloseWithTheDialogGone)
{
    const bool animations = std::get<0>(GetParam());
    const std::string widget = std::get<1>(GetParam());
    const double delay = std::get<3>(GetParam());
    // Set before the dialog is made, so that both its opening and its close run under the chosen
    // setting.
    corvane::CommonAnimationManager::getInstance()->init(animations);
    TwoBtnAnswers* answers = nullptr;
    std::unique_ptr<TwoBtnAnswers> owner;
    VelkarisDialogTwoBtnLayer* dialog = addDialog(scene(), answers, owner);
    ASSERT_NE(dialog, nullptr);

    // The opening pop: from nothing at 0.7 to full size in 0.25 s.
    EXPECT_EQ(dialog->getOpacity(), 0);
    EXPECT_FLOAT_EQ(dialog->getScale(), 0.7f);
    EXPECT_EQ(dynamic_cast<ui::Text*>(widgetIn(dialog, "label"))->getString(), "再接続しますか？");
    EXPECT_EQ(dynamic_cast<ui::Button*>(widgetIn(dialog, "button1"))->getTitleText(), "はい");
    EXPECT_EQ(dynamic_cast<ui::Button*>(widgetIn(dialog, "button2"))->getTitleText(), "いいえ");
    // Covers the 0.25 s pop with 0.05 s to spare.
    runFor(0.3);
    EXPECT_EQ(dialog->getOpacity(), 255);
    EXPECT_NEAR(dialog->getScale(), 1.0f, 1e-4);
    EXPECT_EQ(dialogTrace(), std::vector<std::string>({"再接続しますか？"}));

    // A tap beside the open dialog must not reach the screen. The same tap is repeated at the end
    // and has to count there, which shows that it was the dialog that held this one back.
    tapOutside();
    EXPECT_EQ(screenPresses(), 0);

    const double pressed = eng::Clock::getInstance()->now();
    tapWidget(dialog, widget);
    // The tap alone must not answer: the delegate is called only once the close has run.
    EXPECT_TRUE(answers->answers.empty());
    // Brackets the answer from both sides. For a delay of 0.25 this looks at 0.20 s, when nothing
    // may have come, and then at 0.30 s, when exactly one answer must be there.
    runFor(delay - 0.05);
    EXPECT_TRUE(answers->answers.empty());
    runFor(0.1);
    ASSERT_EQ(answers->answers.size(), 1u);
    EXPECT_EQ(answers->answers[0].button, std::get<2>(GetParam()));
    // Allows one frame at 60 per second plus a little rounding, since the answer can only fall on
    // a frame. A delay of 0.1 passes from about 0.083 to 0.117 s.
    EXPECT_NEAR(answers->answers[0].time - pressed, delay, 1.0 / 60 + 1e-6);
    EXPECT_FALSE(answers->answers[0].shown);

    tapOutside();
    EXPECT_EQ(screenPresses(), 1);
}

INSTANTIATE_TEST_SUITE_P(Presses, VelkarisDialogTwoBtnLayerTest,
                         ::testing::Values(PressCase{false, "button1", "left", 0.1},
                                           PressCase{false, "button2", "right", 0.1},
                                           // The layout's 0.15 s close, then the 0.1 s fade.
                                           PressCase{true, "button1", "left", 0.25},
                                           PressCase{true, "button2", "right", 0.25}),
                         [](const ::testing::TestParamInfo<PressCase>& info) {
                             // Gives names such as AnimationsOff_left. Test names may hold only
                             // letters, digits and underscores and must differ, so a new case
                             // needs its own pair of setting and answer.
                             return std::string(std::get<0>(info.param) ? "AnimationsOn" : "AnimationsOff") + "_" +
                                    std::get<2>(info.param);
                         });

TEST_F(VelkarisDialogTestScene, TwoBtnKeptHiddenShowsAgainAndAnswersAgain)
{
    TwoBtnAnswers* answers = nullptr;
    std::unique_ptr<TwoBtnAnswers> owner;
    VelkarisDialogTwoBtnLayer* dialog = addDialog(scene(), answers, owner);
    ASSERT_NE(dialog, nullptr);
    // With this option the closed dialog stays a child of the scene, as the parent check below
    // confirms, and can be shown again.
    dialog->setRemoveOption(VelkarisDialogTwoBtnLayer::REMOVE_OPTION_HIDE);
    runFor(0.3);

    tapWidget(dialog, "button1");
    // Long enough for the 0.1 s close without layout animations but not for the 0.25 s one with
    // them, so this test depends on the animations being off.
    runFor(0.2);
    ASSERT_EQ(answers->answers.size(), 1u);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->getParent(), scene());
    tapOutside();
    EXPECT_EQ(screenPresses(), 1);

    dialog->showDialog();
    // The dialog comes back between 0.1 and 0.2 s after showDialog. It is then already at full
    // opacity and scale, which leaves no room for another 0.25 s opening pop.
    runFor(0.1);
    EXPECT_FALSE(dialog->isVisible());
    runFor(0.1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getOpacity(), 255);
    EXPECT_NEAR(dialog->getScale(), 1.0f, 1e-4);
    // One entry for each showing, so the second showing repeats the text.
    EXPECT_EQ(dialogTrace(), std::vector<std::string>({"再接続しますか？", "再接続しますか？"}));

    tapWidget(dialog, "button2");
    runFor(0.2);
    ASSERT_EQ(answers->answers.size(), 2u);
    EXPECT_EQ(answers->answers[1].button, "right");
}

TEST_F(VelkarisDialogTestScene, TwoBtnShowDialogDoesNothingForARemovingDialog)
{
    TwoBtnAnswers* answers = nullptr;
    std::unique_ptr<TwoBtnAnswers> owner;
    VelkarisDialogTwoBtnLayer* dialog = addDialog(scene(), answers, owner);
    ASSERT_NE(dialog, nullptr);
    runFor(0.3);
    dialog->setVisible(false);
    dialog->showDialog();
    // The remove option is left at its default here. The wait is longer than the 0.2 s within
    // which a hidden dialog reappears in the test above, so a late showing would be caught.
    runFor(0.3);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(VelkarisDialogTestScene, TwoBtnPressesDuringTheCloseAnswerOnce)
{
    TwoBtnAnswers* answers = nullptr;
    std::unique_ptr<TwoBtnAnswers> owner;
    VelkarisDialogTwoBtnLayer* dialog = addDialog(scene(), answers, owner);
    ASSERT_NE(dialog, nullptr);
    dialog->setRemoveOption(VelkarisDialogTwoBtnLayer::REMOVE_OPTION_HIDE);
    runFor(0.3);

    tapWidget(dialog, "button1");
    // Lets the close get under way, so that the next two taps land in the middle of it.
    frame();
    tapWidget(dialog, "button2");
    tapWidget(dialog, "button1");
    // Outlasts even the 0.25 s delay counted from the last tap, so a second answer would have
    // arrived by now.
    runFor(0.5);
    ASSERT_EQ(answers->answers.size(), 1u);
    EXPECT_EQ(answers->answers[0].button, "left");
}

// (platform, frame width, frame height, layout name)
using DeviceCase = std::tuple<eng::TargetPlatform, float, float, std::string>;

// The device class chosen at start-up picks the layout.
class VelkarisDialogTwoBtnLayerDeviceTest : public VelkarisDialogTestSceneOn<javatest::JniCheckedTest>,
                                            public ::testing::WithParamInterface<DeviceCase> {
protected:
    // Runs even when an assertion ends the test early, so the changed frame does not leak into
    // later tests. It is put back before the base class takes the scene down.
    void TearDown() override
    {
        restoreAppFrame();
        VelkarisDialogTestSceneOn<javatest::JniCheckedTest>::TearDown();
    }
};

TEST_P(VelkarisDialogTwoBtnLayerDeviceTest, LayoutAndItsAnimationsFollowTheDeviceClass)
{
    // Has to come before addDialog, because the layout is picked from the device class when the
    // dialog is made.
    ASSERT_TRUE(startAppFrame(std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam())));
    const std::string name = std::get<3>(GetParam());
    corvane::CommonAnimationManager::getInstance()->init(true);
    TwoBtnAnswers* answers = nullptr;
    std::unique_ptr<TwoBtnAnswers> owner;
    VelkarisDialogTwoBtnLayer* dialog = addDialog(scene(), answers, owner);
    ASSERT_NE(dialog, nullptr);
    // For DialogUi_1 the path is ccs/DialogUi_1/DialogUi_1.json. The bare file name is also the
    // key under which the animations are looked up below.
    EXPECT_EQ(dialog->getUiJsonFullPath(), "ccs/" + name + "/" + name + ".json");
    EXPECT_EQ(dialog->getUiJsonFileName(), name + ".json");
    ASSERT_NE(dialog->getLayout(), nullptr);
    EXPECT_EQ(dialog->getLayout()->getName(), name);
    EXPECT_EQ(dialog->getLayout()->getTag(), 10002);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    EXPECT_EQ(dialog->getLayout()->getPosition(), eng::Vec2(visible.width / 2, visible.height / 2));

    frame();
    ui::LayoutAnimationManager* animations = ui::LayoutAnimationManager::getInstance();
    ASSERT_NE(animations->getActionByName(name + ".json", "dialog1Open"), nullptr);
    EXPECT_TRUE(animations->getActionByName(name + ".json", "dialog1Open")->isPlaying());
    runFor(0.3);
    tapWidget(dialog, "button2");
    // Looked up with no frame in between, so the press itself must have started the close
    // animation.
    ASSERT_NE(animations->getActionByName(name + ".json", "dialog1Close"), nullptr);
    EXPECT_TRUE(animations->getActionByName(name + ".json", "dialog1Close")->isPlaying());
    runFor(0.4);
    ASSERT_EQ(answers->answers.size(), 1u);
    EXPECT_EQ(answers->answers[0].button, "right");
}

// Two frame sizes on Android share one layout, while iPhone and iPad share the other.
INSTANTIATE_TEST_SUITE_P(Devices, VelkarisDialogTwoBtnLayerDeviceTest,
                         ::testing::Values(DeviceCase{eng::TargetPlatform::Android, 1080, 1920, "DialogUi_1"},
                                           DeviceCase{eng::TargetPlatform::Android, 720, 1184, "DialogUi_1"},
                                           DeviceCase{eng::TargetPlatform::IPhone, 640, 1136, "DialogUi_3"},
                                           DeviceCase{eng::TargetPlatform::IPad, 1536, 2048, "DialogUi_3"}));

TEST(VelkarisDialogTwoBtnLayerJniChecks, DeviceClassesPassWithTheJniChecksOn)
{
    // The filter is plain text made of the instantiation prefix and the suite name, so renaming
    // either means changing it here too.
    javatest::expectCleanCheckedRun("Devices/VelkarisDialogTwoBtnLayerDeviceTest.*");
}

} // namespace
