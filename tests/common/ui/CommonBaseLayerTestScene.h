/*
 * Gives UI tests a clean running scene and puts the shared engine state back afterwards. Director,
 * input, audio, textures and sound settings are singletons, so SetUp resets what a test relies on
 * and TearDown undoes what a test may have changed. Tests add nodes to scene(), step time with
 * frame() and read the audio record.
 */
#pragma once

#include "common/store/CommonConfigManager.h"
#include "support/SourceTree.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/textures/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// A running 640x1136 scene on the packaged resources, a silent audio engine
// with an empty record, and no music playing.
class CommonBaseLayerTestScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        director->setDesignResolutionSize(640.0f, 1136.0f, eng::ResolutionPolicy::EXACT_FIT);
        eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
        eng::FileUtils::getInstance()->setSearchPaths({});
        eng::Log::getInstance()->clear();
        eng::InputDriver::getInstance()->reset();
        // The application frame never starts in these programs: ".ogg".
        corvane::CommonSoundManager::getInstance()->setExtension();
        // Stopped before the audio engine is reset, so that a stop call made here does not remain
        // in the record.
        corvane::CommonSoundManager::getInstance()->stopBgm();
        eng::AudioEngine::getInstance()->reset();
        m_scene = eng::Scene::create();
        director->runWithScene(m_scene);
        frame();
    }

    void TearDown() override
    {
        eng::InputDriver::getInstance()->reset();
        eng::Director::getInstance()->reset();
        // The pool is cleared after the director has dropped the scene and before the textures go,
        // so nodes are released first.
        eng::AutoreleasePool::getInstance()->clear();
        eng::TextureCache::getInstance()->removeAllTextures();
        corvane::CommonSoundManager::getInstance()->stopBgm();
        eng::AudioEngine::getInstance()->reset();
        // Tests switch the click sound on in a shared manager; left on, it would add plays to
        // later records.
        corvane::CommonConfigManager::getInstance()->setClickButtonSound(false);
        corvane::CommonConfigManager::getInstance()->setClickButtonSoundPath("");
    }

    // Advances by a fixed 1/60 s whatever the real clock says, so 30 calls are always half a
    // second.
    static void frame() { eng::Director::getInstance()->mainLoop(1.0 / 60.0); }

    static const std::vector<std::string>& audioCalls() { return eng::AudioEngine::getInstance()->getCalls(); }

    // The audio calls that play or stop something.
    static std::vector<std::string> playsAndStops()
    {
        std::vector<std::string> calls;
        for (const std::string& call : audioCalls()) {
            // rfind with position 0 can match only at the start, so "playEffect se/click.ogg 1.00"
            // is kept, while a call that merely contains "play" further on is not.
            if (call.rfind("play", 0) == 0 || call.rfind("stop", 0) == 0) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    eng::Scene* scene() const { return m_scene; }

private:
    // Borrowed from the director, without a retain; it is meant for use between SetUp and TearDown
    // only.
    eng::Scene* m_scene = nullptr;
};
