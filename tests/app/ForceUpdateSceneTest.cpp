/*
 * Runs the force-update scene through the director for one frame, inspects its white layer and the
 * music state, then replaces it and looks for the destructor's log line. The director, audio
 * engine and log are process-wide, so they are reset around the checks.
 */
#include "app/ForceUpdateScene.h"

#include "common/ui/CommonSoundManager.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/LayerColor.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Scene.h"

#include <gtest/gtest.h>

namespace {

TEST(ForceUpdateSceneTest, AnOpaqueWhitePageOverTheScreenThatSilencesTheMusicAndLogsItsEnd)
{
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->setDesignResolutionSize(640.0f, 1136.0f, eng::ResolutionPolicy::EXACT_FIT);
    eng::AudioEngine::getInstance()->reset();
    // Music has to be playing first, or the later check for silence would pass without the scene
    // doing anything.
    corvane::CommonSoundManager::getInstance()->playBgm("bgm/menu", true);

    director->runWithScene(velkaris::ForceUpdateScene::createScene());
    director->mainLoop(1.0 / 60.0);
    EXPECT_EQ(director->getSceneStackDescription(), "[ForceUpdateScene]");
    EXPECT_FALSE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());

    const eng::Node* page = director->getRunningScene()->getChildren().at(0);
    ASSERT_EQ(page->getChildrenCount(), 1u);
    const auto* white = dynamic_cast<const eng::LayerColor*>(page->getChildren().at(0));
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getColor4B(), eng::Color4B(255, 255, 255, 255));
    EXPECT_EQ(white->getContentSize(), eng::Size(640.0f, 1136.0f));
    EXPECT_TRUE(white->isVisible());

    // Clearing first ties the destructor line to this replacement. The page and white pointers are
    // borrowed from the old scene and must not be used after the next frame.
    eng::Log::getInstance()->clear();
    director->replaceScene(eng::Scene::create());
    director->mainLoop(1.0 / 60.0);
    EXPECT_TRUE(eng::Log::getInstance()->contains("ForceUpdateScene destructor"));

    director->reset();
    eng::AutoreleasePool::getInstance()->clear();
    eng::AudioEngine::getInstance()->reset();
}

} // namespace
