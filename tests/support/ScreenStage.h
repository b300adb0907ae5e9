#pragma once

// The stage of the game's screens in a test: the director on a 640x1136
// design over the default frame, the packaged resources, nothing pressed or
// playing, empty log and trace, the platform's sound extension and layout
// animations off as at start-up; frames on the virtual clock and taps on
// widgets. Header only: the programs that use it link the game's library,
// test_support does not.

#include "common/ui/CommonAnimationManager.h"
#include "support/SourceTree.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/engine/base/Trace.h"
#include "platform/ui/Helper.h"
#include "platform/ui/LayoutAnimationManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace screentest {

// Before the test's scene runs.
inline void setUpStage()
{
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->setDesignResolutionSize(640.0f, 1136.0f, eng::ResolutionPolicy::EXACT_FIT);
    eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
    eng::FileUtils::getInstance()->setSearchPaths({});
    eng::Log::getInstance()->clear();
    eng::Trace::getInstance()->clear();
    eng::InputDriver::getInstance()->reset();
    eng::AudioEngine::getInstance()->reset();
    corvane::CommonSoundManager::getInstance()->setExtension();
    corvane::CommonAnimationManager::getInstance()->init(false);
}

// After the test: no scene, action, animation, texture or sound outlives it.
inline void tearDownStage()
{
    eng::InputDriver::getInstance()->reset();
    ui::LayoutAnimationManager::getInstance()->releaseActions();
    eng::Director::getInstance()->reset();
    eng::AutoreleasePool::getInstance()->clear();
    eng::TextureCache::getInstance()->removeAllTextures();
    eng::AudioEngine::getInstance()->reset();
}

// One frame of 1/60 s.
inline void frame() { eng::Director::getInstance()->mainLoop(1.0 / 60.0); }

// Frames of 1/60 s until at least the given virtual time has passed.
inline void runFor(double seconds)
{
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
        frame();
    }
}

// The world point at the centre of a widget.
inline eng::Vec2 centreOf(const ui::Widget* widget)
{
    const eng::Size size = widget->getContentSize();
    return widget->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
}

inline void tap(const eng::Vec2& point) { eng::InputDriver::getInstance()->tap(point.x, point.y); }

// Taps the centre of the widget `name`, found depth first under root.
inline void tapWidget(eng::Node* root, const std::string& name)
{
    const ui::Widget* widget = ui::Helper::seekWidgetByName(root, name);
    ASSERT_NE(widget, nullptr) << name;
    tap(centreOf(widget));
}

inline bool logged(const std::string& line) { return eng::Log::getInstance()->contains(line); }

// The string of the text widget `name` under root; "<none>" when there is none.
inline std::string textOf(eng::Node* root, const std::string& name)
{
    auto* text = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByName(root, name));
    return text != nullptr ? text->getString() : "<none>";
}

} // namespace screentest
