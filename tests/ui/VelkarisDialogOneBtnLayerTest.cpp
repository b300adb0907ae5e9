#include "VelkarisDialogTestScene.h"
#include "support/JniCheckedTest.h"

#include "ui/VelkarisDialogOneBtnLayer.h"
#include "ui/VelkarisDialogOneBtnLayerDelegate.h"

#include "platform/ui/Button.h"
#include "platform/ui/LayoutAnimation.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <tuple>

namespace {

using velkaris::VelkarisDialogOneBtnLayer;

// Each answer notes whether the dialog was still on the scene at that moment.
class OneBtnAnswers : public velkaris::VelkarisDialogOneBtnLayerDelegate {
public:
    OneBtnAnswers(const eng::Node* scene, const VelkarisDialogOneBtnLayer* dialog) : m_scene(scene), m_dialog(dialog) {}

    void onVelkarisDialogOneBtnLeftButton() override
    {
        const std::vector<eng::Node*>& children = m_scene->getChildren();
        stillOnScene.push_back(std::find(children.begin(), children.end(), m_dialog) != children.end());
    }

    std::vector<bool> stillOnScene;

private:
    const eng::Node* m_scene;
    const VelkarisDialogOneBtnLayer* m_dialog;
};

class VelkarisDialogOneBtnLayerTest : public VelkarisDialogTestScene,
                                      public ::testing::WithParamInterface<bool> {};

TEST_P(VelkarisDialogOneBtnLayerTest, ButtonClosesTheDialogBeforeTheDelegateHearsOfIt)
{
    const bool animations = GetParam();
    corvane::CommonAnimationManager::getInstance()->init(animations);
    VelkarisDialogOneBtnLayer* dialog = VelkarisDialogOneBtnLayer::create("通信に失敗しました", "閉じる");
    ASSERT_NE(dialog, nullptr);
    OneBtnAnswers answers(scene(), dialog);
    dialog->setDelegate(&answers);
    dialog->setVisible(true);
    scene()->addChild(dialog);
    frame();

    EXPECT_EQ(dynamic_cast<ui::Text*>(widgetIn(dialog, "label"))->getString(), "通信に失敗しました");
    EXPECT_EQ(dynamic_cast<ui::Button*>(widgetIn(dialog, "button1"))->getTitleText(), "閉じる");
    EXPECT_EQ(dialogTrace(), std::vector<std::string>({"通信に失敗しました"}));
    ui::LayoutAnimation* open =
        ui::LayoutAnimationManager::getInstance()->getActionByName("DialogUi_2.json", "dialog2Open");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->isPlaying(), animations);

    tapOutside();
    EXPECT_EQ(screenPresses(), 0);
    EXPECT_TRUE(logged("VelkarisDialogOneBtnLayer::onTouchBegan"));

    runFor(0.5);
    tapWidget(dialog, "button1");
    if (animations) {
        // The layout's 0.15 s close animation comes first.
        runFor(0.1);
        EXPECT_TRUE(answers.stillOnScene.empty());
        runFor(0.1);
    }
    EXPECT_EQ(answers.stillOnScene, std::vector<bool>({false}));
    frame();
    EXPECT_TRUE(logged("VelkarisDialogOneBtnLayer destructor"));

    tapOutside();
    EXPECT_EQ(screenPresses(), 1);
}

INSTANTIATE_TEST_SUITE_P(LayoutAnimations, VelkarisDialogOneBtnLayerTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

TEST_F(VelkarisDialogTestScene, OneBtnPressReleasedOffTheButtonOnlyClicks)
{
    corvane::CommonConfigManager::getInstance()->setClickButtonSound(true);
    corvane::CommonConfigManager::getInstance()->setClickButtonSoundPath("se/click");
    VelkarisDialogOneBtnLayer* dialog = VelkarisDialogOneBtnLayer::create("本文", "OK");
    ASSERT_NE(dialog, nullptr);
    OneBtnAnswers answers(scene(), dialog);
    dialog->setDelegate(&answers);
    scene()->addChild(dialog);
    frame();

    const eng::Vec2 onButton = centreOf(widgetIn(dialog, "button1"));
    eng::InputDriver::getInstance()->touchBegan(1, onButton.x, onButton.y);
    eng::InputDriver::getInstance()->touchEnded(1, 10.0f, 10.0f);
    runFor(0.5);

    const std::vector<std::string>& calls = eng::AudioEngine::getInstance()->getCalls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("playEffect se/click.ogg", 0) == 0; }),
              1);
    EXPECT_TRUE(answers.stillOnScene.empty());
    EXPECT_EQ(dialog->getParent(), scene());
    EXPECT_EQ(screenPresses(), 0);
}

TEST_F(VelkarisDialogTestScene, OneBtnKeptHiddenLetsTouchesThrough)
{
    VelkarisDialogOneBtnLayer* dialog = VelkarisDialogOneBtnLayer::create("本文", "OK");
    ASSERT_NE(dialog, nullptr);
    OneBtnAnswers answers(scene(), dialog);
    dialog->setDelegate(&answers);
    dialog->setRemoveOption(VelkarisDialogOneBtnLayer::REMOVE_OPTION_HIDE);
    scene()->addChild(dialog);
    frame();

    tapWidget(dialog, "button1");
    frame();
    EXPECT_EQ(answers.stillOnScene, std::vector<bool>({true}));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(logged("VelkarisDialogOneBtnLayer destructor"));

    tapOutside();
    EXPECT_EQ(screenPresses(), 1);
}

// (platform, frame width, frame height, layout name)
using DeviceCase = std::tuple<eng::TargetPlatform, float, float, std::string>;

// The device class chosen at start-up picks the layout.
class VelkarisDialogOneBtnLayerDeviceTest : public VelkarisDialogTestSceneOn<javatest::JniCheckedTest>,
                                            public ::testing::WithParamInterface<DeviceCase> {
protected:
    void TearDown() override
    {
        restoreAppFrame();
        VelkarisDialogTestSceneOn<javatest::JniCheckedTest>::TearDown();
    }
};

TEST_P(VelkarisDialogOneBtnLayerDeviceTest, LayoutAndItsAnimationsFollowTheDeviceClass)
{
    ASSERT_TRUE(startAppFrame(std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam())));
    const std::string name = std::get<3>(GetParam());
    corvane::CommonAnimationManager::getInstance()->init(true);
    VelkarisDialogOneBtnLayer* dialog = VelkarisDialogOneBtnLayer::create("本文", "OK");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getUiJsonFullPath(), "ccs/" + name + "/" + name + ".json");
    EXPECT_EQ(dialog->getUiJsonFileName(), name + ".json");
    eng::Node* root = dialog->getChildByTag(10002);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), name);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    EXPECT_EQ(root->getPosition(), eng::Vec2(visible.width / 2, visible.height / 2));

    scene()->addChild(dialog);
    frame();
    ui::LayoutAnimationManager* animations = ui::LayoutAnimationManager::getInstance();
    ASSERT_NE(animations->getActionByName(name + ".json", "dialog2Open"), nullptr);
    EXPECT_TRUE(animations->getActionByName(name + ".json", "dialog2Open")->isPlaying());
    runFor(0.3);
    tapWidget(dialog, "button1");
    ASSERT_NE(animations->getActionByName(name + ".json", "dialog2Close"), nullptr);
    EXPECT_TRUE(animations->getActionByName(name + ".json", "dialog2Close")->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Devices, VelkarisDialogOneBtnLayerDeviceTest,
                         ::testing::Values(DeviceCase{eng::TargetPlatform::Android, 1080, 1920, "DialogUi_2"},
                                           DeviceCase{eng::TargetPlatform::Android, 720, 1184, "DialogUi_2"},
                                           DeviceCase{eng::TargetPlatform::IPhone, 640, 1136, "DialogUi_4"},
                                           DeviceCase{eng::TargetPlatform::IPad, 1536, 2048, "DialogUi_4"}));

TEST(VelkarisDialogOneBtnLayerJniChecks, DeviceClassesPassWithTheJniChecksOn)
{
    javatest::expectCleanCheckedRun("Devices/VelkarisDialogOneBtnLayerDeviceTest.*");
}

} // namespace
