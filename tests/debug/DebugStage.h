#pragma once

// The developer pages on the test stage: the director on a 640x1136 design,
// the packaged resources with the search paths a developer build starts
// with ("debug", then the writable folder), the test tree's fixture scripts
// after them, a fresh writable folder, and touches by hand. Header only.

#include "support/ScreenStage.h"
#include "support/SourceTree.h"

#include "common/store/SingletonCommonCache.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/Node.h"
#include "platform/engine/nodes/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace debugtest {

inline std::string fixturePath(const std::string& relative)
{
    return testsupport::sourcePath("tests/debug/fixtures/" + relative);
}

// The search paths of a developer build over the writable folder, then the
// fixtures.
inline void useDeveloperSearchPaths()
{
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setSearchPaths({"debug", files->getWritablePath(), fixturePath("")});
}

// The scene's first child, as the layer the developer page is.
template <class Layer>
Layer* layerOf(eng::Scene* scene)
{
    return scene != nullptr && !scene->getChildren().empty() ? dynamic_cast<Layer*>(scene->getChildren().front())
                                                            : nullptr;
}

// The running scene's page when it is of that class.
template <class Layer>
Layer* runningPage()
{
    return layerOf<Layer>(eng::Director::getInstance()->getRunningScene());
}

// Makes scene the running one (in place of the running one, if any) and
// enters it; its page.
template <class Layer>
Layer* openPage(eng::Scene* scene)
{
    Layer* page = layerOf<Layer>(scene);
    eng::Director::getInstance()->replaceScene(scene);
    screentest::frame();
    return page;
}

inline void press(const eng::Vec2& at) { eng::InputDriver::getInstance()->touchBegan(0, at.x, at.y); }
inline void drag(const eng::Vec2& to) { eng::InputDriver::getInstance()->touchMoved(0, to.x, to.y); }
inline void lift(const eng::Vec2& at) { eng::InputDriver::getInstance()->touchEnded(0, at.x, at.y); }

// The centre of a node in the world.
inline eng::Vec2 centreOf(const eng::Node* node)
{
    const eng::Size size = node->getContentSize();
    return node->convertToWorldSpace(eng::Vec2(size.width / 2.0f, size.height / 2.0f));
}

// A page test without the game server: the stage and a writable folder of
// its own.
class DebugStageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/velkaris-debug-XXXXXX";
        const char* dir = mkdtemp(pattern);
        ASSERT_NE(dir, nullptr);
        m_writablePath = std::string(dir) + "/";
        m_previousWritablePath = eng::FileUtils::getInstance()->getWritablePath();
        eng::FileUtils::getInstance()->setWritablePath(m_writablePath);
        corvane::SingletonCommonCache::getInstance()->init();
        screentest::setUpStage();
        useDeveloperSearchPaths();
    }

    void TearDown() override
    {
        screentest::tearDownStage();
        eng::FileUtils::getInstance()->setSearchPaths({});
        eng::FileUtils::getInstance()->removeDirectory(m_writablePath);
        eng::FileUtils::getInstance()->setWritablePath(m_previousWritablePath);
    }

    const std::string& writablePath() const { return m_writablePath; }

private:
    std::string m_writablePath;
    std::string m_previousWritablePath;
};

} // namespace debugtest
