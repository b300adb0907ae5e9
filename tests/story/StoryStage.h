#pragma once

#include "support/ScreenStage.h"
#include "support/ServerFixture.h"

#include "api/SingletonUserCache.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/CommonSettingManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/util/FileUtils.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/textures/Image.h"
#include "platform/engine/textures/TextureCache.h"

#include <functional>
#include <string>

// The screens' stage (640x1136 on the packaged resources, virtual clock)
// with the game-server stand-in as the game server and media host, both
// caches set up in a fresh writable folder, and nothing of one test's
// transfers left for the next.
class StoryStage : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        screentest::setUpStage();
        corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
        config->setUserAgentAppName("VelkarisStoryTest");
        config->setAppVersion("3.1.0");
        config->setWebApiRootUrl(rootUrl());
        // As the application sets it at start-up.
        config->setMediaRootUrl(server().getMediaRootUrl() + "ios_velka/");
        config->setBakMediaRootUrl(rootUrl() + "static/img/");
        config->setClickButtonSound(false);
        corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
        corvane::SingletonCommonCache::getInstance()->init();
        velkaris::SingletonUserCache::getInstance()->init();
        eng::Trace::getInstance()->clear();
    }

    void TearDown() override
    {
        // The screens end as the test left them, then their transfers arrive.
        screentest::tearDownStage();
        EXPECT_TRUE(waitForClient());
        ServerFixture::TearDown();
    }

    static void frame() { screentest::frame(); }
    static void runFor(double seconds) { screentest::runFor(seconds); }
    static double now() { return eng::Clock::getInstance()->now(); }
    // Frames until done holds, at most `seconds` of virtual time; the
    // virtual time it took, or -1 when it did not happen.
    static double runUntil(const std::function<bool()>& done, double seconds)
    {
        const double start = now();
        while (!done()) {
            if (now() - start > seconds) {
                return -1.0;
            }
            frame();
        }
        return now() - start;
    }
    static bool logged(const std::string& line) { return screentest::logged(line); }

    // The media host's picture at path, already on the device: the texture
    // cache holds the packaged file under the key of its media address.
    static void cacheMediaPicture(const std::string& path, const std::string& packagedFile)
    {
        eng::Image* image = new eng::Image();
        ASSERT_TRUE(image->initWithImageFile(packagedFile)) << packagedFile;
        const std::string url = corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl() + path;
        eng::TextureCache::getInstance()->addImage(image, corvane::FileUtils::getTexutureKeyWithUrl(url));
        image->release();
    }
};
