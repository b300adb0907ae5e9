#pragma once

// A running scene on the screens' stage whose whole area is a button, so
// that a touch getting past a modal layer is counted; layout animations off
// as at start-up, the click sound on ("se/click") so that presses can be
// heard.

#include "support/ScreenStage.h"

#include "common/store/CommonConfigManager.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class DialogStage : public ::testing::Test {
protected:
    void SetUp() override
    {
        screentest::setUpStage();
        corvane::CommonConfigManager::getInstance()->setClickButtonSound(true);
        corvane::CommonConfigManager::getInstance()->setClickButtonSoundPath("se/click");
        m_scene = eng::Scene::create();
        ui::Button* screen = ui::Button::create();
        screen->setContentSize(eng::Size(640.0f, 1136.0f));
        screen->setPosition(eng::Vec2(320.0f, 568.0f));
        screen->addTouchEventListener([this](eng::Ref*, ui::Widget::TouchEventType type) {
            if (type == ui::Widget::TouchEventType::ENDED) {
                ++m_screenPresses;
            }
        });
        m_scene->addChild(screen, -10);
        eng::Director::getInstance()->runWithScene(m_scene);
        frame();
    }

    void TearDown() override
    {
        screentest::tearDownStage();
        corvane::CommonAnimationManager::getInstance()->init(false);
        corvane::CommonConfigManager::getInstance()->setClickButtonSound(false);
        corvane::CommonConfigManager::getInstance()->setClickButtonSoundPath("");
    }

    static void frame() { screentest::frame(); }
    static void runFor(double seconds) { screentest::runFor(seconds); }
    static double now() { return eng::Clock::getInstance()->now(); }
    static void tap(const eng::Vec2& point) { screentest::tap(point); }
    static void tapWidget(eng::Node* root, const std::string& name) { screentest::tapWidget(root, name); }
    // A corner no dialog covers.
    static void tapCorner() { tap(eng::Vec2(8.0f, 8.0f)); }
    static bool logged(const std::string& line) { return screentest::logged(line); }
    static void animations(bool on) { corvane::CommonAnimationManager::getInstance()->init(on); }
    // The audio engine's calls so far ("playEffect se/click.ogg 1.00").
    static const std::vector<std::string>& sounds() { return eng::AudioEngine::getInstance()->getCalls(); }
    static int count(const std::vector<std::string>& lines, const std::string& part)
    {
        int n = 0;
        for (const std::string& line : lines) {
            n += line.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    bool onScene(const eng::Node* node) const { return node->getParent() == m_scene; }

    eng::Scene* scene() const { return m_scene; }
    int screenPresses() const { return m_screenPresses; }

private:
    eng::Scene* m_scene = nullptr;
    int m_screenPresses = 0;
};
