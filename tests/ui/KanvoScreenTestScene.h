#pragma once

#include "VelkarisDialogTestScene.h"
#include "support/ServerFixture.h"

#include "api/SingletonUserCache.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/CommonSettingManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonSoundManager.h"
#include "ui/KanvoSceneDelegate.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The web view scene's side of the native screens: each hand-back as
// "<load type> <query>".
class RecordingSceneDelegate : public velkaris::KanvoSceneDelegate {
public:
    void onCallbackFromKanvoSceneToWebView(velkaris::WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                           std::string query) override
    {
        calls.push_back(std::to_string(static_cast<int>(type)) + " " + query);
    }

    std::vector<std::string> calls;
};

// A native screen over the web view scene: the dialog tests' running scene
// stands for the web view scene at the bottom of the stack, the game-server
// stand-in is the game server and the media host of the start-up
// configuration, both caches are set up on the test's empty store, and the
// click sound "se/click" is on.
class KanvoScreenTestScene : public VelkarisDialogTestSceneOn<ServerFixture> {
protected:
    void SetUp() override
    {
        VelkarisDialogTestSceneOn<ServerFixture>::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
        m_previousApiRoot = config->getWebApiRootUrl();
        m_previousMediaRoot = config->getMediaRootUrl();
        m_previousBakMediaRoot = config->getBakMediaRootUrl();
        config->setWebApiRootUrl(rootUrl());
        config->setMediaRootUrl(rootUrl() + "media/ios_velka/");
        config->setBakMediaRootUrl(rootUrl() + "static/img/");
        config->setClickButtonSound(true);
        config->setClickButtonSoundPath("se/click");
        corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
        corvane::SingletonCommonCache::getInstance()->init();
        velkaris::SingletonUserCache::getInstance()->init();
        corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
        sound->setBgmVolume(1.0f);
        sound->setSeVolume(1.0f);
        sound->setVoiceVolume(1.0f);
        eng::AudioEngine::getInstance()->clearCalls();
    }

    void TearDown() override
    {
        // The screens end as the test left them; no completion may outlive
        // them and the server.
        screentest::tearDownStage();
        EXPECT_TRUE(waitForClient());
        corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
        config->setWebApiRootUrl(m_previousApiRoot);
        config->setMediaRootUrl(m_previousMediaRoot);
        config->setBakMediaRootUrl(m_previousBakMediaRoot);
        corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
        VelkarisDialogTestSceneOn<ServerFixture>::TearDown();
    }

    // Pushes the screen's scene over the web view stand-in, as the web view
    // scene does, and lets it enter.
    void push(eng::Scene* scene)
    {
        ASSERT_NE(scene, nullptr);
        eng::Director::getInstance()->pushScene(scene);
        frame();
        ASSERT_EQ(eng::Director::getInstance()->getRunningScene(), scene);
    }
    // The web view stand-in runs again.
    bool isBackOnWebView() const { return eng::Director::getInstance()->getRunningScene() == scene(); }

    static bool waitForClient()
    {
        return pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }, 20.0);
    }
    // The effects played since the last call, as "<file> <volume>".
    static std::vector<std::string> takePlays()
    {
        eng::AudioEngine* audio = eng::AudioEngine::getInstance();
        std::vector<std::string> plays;
        const std::string prefix = "playEffect ";
        for (const std::string& call : audio->getCalls()) {
            if (call.compare(0, prefix.size(), prefix) == 0) {
                plays.push_back(call.substr(prefix.size()));
            }
        }
        audio->clearCalls();
        return plays;
    }

    RecordingSceneDelegate m_webView;

private:
    std::string m_previousApiRoot;
    std::string m_previousMediaRoot;
    std::string m_previousBakMediaRoot;
};
