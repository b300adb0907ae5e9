#pragma once

#include "common/app/CommonAppManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/ui/CommonAnimationManager.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/InputDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/Helper.h"
#include "platform/ui/LayoutAnimationManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

// A running 640x1136 scene on the packaged resources whose whole area is one
// button of the screen (so a touch that gets past a modal layer is seen),
// layout animations switched off as at start-up, and empty log and trace.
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
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        director->setDesignResolutionSize(640.0f, 1136.0f, eng::ResolutionPolicy::EXACT_FIT);
        const char* source = std::getenv("VELKARIS_SOURCE_DIR");
        eng::FileUtils::getInstance()->setResourceRoot(std::string(source ? source : ".") + "/Resources/");
        eng::FileUtils::getInstance()->setSearchPaths({});
        eng::Log::getInstance()->clear();
        eng::Trace::getInstance()->clear();
        eng::InputDriver::getInstance()->reset();
        eng::AudioEngine::getInstance()->reset();
        corvane::CommonSoundManager::getInstance()->setExtension();
        corvane::CommonAnimationManager::getInstance()->init(false);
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
        director->runWithScene(m_scene);
        frame();
    }

    void TearDown() override
    {
        eng::InputDriver::getInstance()->reset();
        ui::LayoutAnimationManager::getInstance()->releaseActions();
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::getInstance()->clear();
        eng::TextureCache::getInstance()->removeAllTextures();
        eng::AudioEngine::getInstance()->reset();
        corvane::CommonAnimationManager::getInstance()->init(false);
        corvane::CommonConfigManager::getInstance()->setClickButtonSound(false);
        corvane::CommonConfigManager::getInstance()->setClickButtonSoundPath("");
        Base::TearDown();
    }

    static void frame() { eng::Director::getInstance()->mainLoop(1.0 / 60.0); }
    // Frames of 1/60 s until at least the given virtual time has passed.
    static void runFor(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            frame();
        }
    }

    // The world point at the centre of a widget.
    static eng::Vec2 centreOf(const ui::Widget* widget)
    {
        const eng::Size size = widget->getContentSize();
        return widget->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    }
    static ui::Widget* widgetIn(eng::Node* root, const std::string& name)
    {
        return ui::Helper::seekWidgetByName(root, name);
    }
    static void tap(const eng::Vec2& point) { eng::InputDriver::getInstance()->tap(point.x, point.y); }
    static void tapWidget(eng::Node* root, const std::string& name) { tap(centreOf(widgetIn(root, name))); }
    // A corner of the screen that no dialog covers.
    static void tapOutside() { tap(eng::Vec2(10.0f, 10.0f)); }

    static std::vector<std::string> dialogTrace() { return eng::Trace::getInstance()->getTexts("dialog"); }
    static bool logged(const std::string& line) { return eng::Log::getInstance()->contains(line); }

    eng::Scene* scene() const { return m_scene; }
    int screenPresses() const { return m_screenPresses; }

private:
    eng::Scene* m_scene = nullptr;
    ui::Button* m_screenButton = nullptr;
    int m_screenPresses = 0;
};

using VelkarisDialogTestScene = VelkarisDialogTestSceneOn<::testing::Test>;
