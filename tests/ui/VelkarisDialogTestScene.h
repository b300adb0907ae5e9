#pragma once

#include "support/ScreenStage.h"

#include "common/app/CommonAppManager.h"
#include "common/store/CommonConfigManager.h"
#include "platform/engine/base/Platform.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The application frame started on a device as at start-up (it reaches the
// Java side, so only tests in the checked child call it). The caller's
// search paths and the Android target are put back by restoreAppFrame.
inline bool startAppFrame(eng::TargetPlatform platform, float width, float height)
{
    eng::Platform::getInstance()->setTargetPlatform(platform);
    eng::Director::getInstance()->setFrameSize(width, height);
    return corvane::CommonAppManager::getInstance()->init(false);
}

inline void restoreAppFrame()
{
    eng::Platform::getInstance()->setTargetPlatform(eng::TargetPlatform::Android);
    eng::FileUtils::getInstance()->setSearchPaths({});
}

// A running scene on the screens' stage (640x1136 on the packaged resources,
// layout animations switched off as at start-up, empty log and trace) whose
// whole area is one button of the screen, so that a touch that gets past a
// modal layer is seen.
// Base is the test class to build on (the Java side's checked fixture for
// tests that reach the JVM).
template <typename Base>
class VelkarisDialogTestSceneOn : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (::testing::Test::IsSkipped()) {
            return;
        }
        screentest::setUpStage();
        m_scene = eng::Scene::create();
        m_screenButton = ui::Button::create();
        m_screenButton->setContentSize(eng::Size(640.0f, 1136.0f));
        m_screenButton->setPosition(eng::Vec2(320.0f, 568.0f));
        m_screenButton->addTouchEventListener([this](eng::Ref*, ui::Widget::TouchEventType type) {
            if (type == ui::Widget::TouchEventType::ENDED) {
                ++m_screenPresses;
            }
        });
        m_scene->addChild(m_screenButton, -10);
        eng::Director::getInstance()->runWithScene(m_scene);
        frame();
    }

    void TearDown() override
    {
        screentest::tearDownStage();
        corvane::CommonAnimationManager::getInstance()->init(false);
        corvane::CommonConfigManager::getInstance()->setClickButtonSound(false);
        corvane::CommonConfigManager::getInstance()->setClickButtonSoundPath("");
        Base::TearDown();
    }

    static void frame() { screentest::frame(); }
    static void runFor(double seconds) { screentest::runFor(seconds); }

    static eng::Vec2 centreOf(const ui::Widget* widget) { return screentest::centreOf(widget); }
    static ui::Widget* widgetIn(eng::Node* root, const std::string& name)
    {
        return ui::Helper::seekWidgetByName(root, name);
    }
    static void tap(const eng::Vec2& point) { screentest::tap(point); }
    static void tapWidget(eng::Node* root, const std::string& name) { screentest::tapWidget(root, name); }
    // A corner of the screen that no dialog covers.
    static void tapOutside() { tap(eng::Vec2(10.0f, 10.0f)); }

    static std::vector<std::string> dialogTrace() { return eng::Trace::getInstance()->getTexts("dialog"); }
    static bool logged(const std::string& line) { return screentest::logged(line); }

    eng::Scene* scene() const { return m_scene; }
    int screenPresses() const { return m_screenPresses; }

private:
    eng::Scene* m_scene = nullptr;
    ui::Button* m_screenButton = nullptr;
    int m_screenPresses = 0;
};

using VelkarisDialogTestScene = VelkarisDialogTestSceneOn<::testing::Test>;
