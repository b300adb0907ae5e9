/*
 * Brings the start-up download screen up against the local game server and gives its tests the
 * means to drive and watch it. SetUp() runs the server's own set-up first, because the roots
 * written into the configuration come from it, and then resets process-wide singletons that an
 * earlier test may have changed. The helpers work by pumping frames until a condition holds, and
 * judge the screen by its labels, the scene stack, the trace and the server's records. TearDown()
 * drops the screen before it waits for the transfers still under way.
 */
#include "app/DownloadFixture.h"
#include "support/SourceTree.h"

#include "support/CheckedRun.h"
#include "support/JavaSideSettings.h"

#include "api/SingletonUserCache.h"
#include "app/DownloadScene.h"
#include "app/DownloadSceneForTitleInputDto.h"
#include "app/HttpDownloadBundleManager.h"
#include "common/app/CommonAppManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/CommonSettingManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonAnimationManager.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Platform.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/engine/base/Trace.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Helper.h"
#include "platform/ui/LayoutAnimationManager.h"
#include "platform/ui/Text.h"
#include "store/QuestInfoSettingManager.h"
#include "store/QuestMissionSettingManager.h"
#include "ui/VelkarisDialogOneBtnLayer.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisLoadingLayer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

// Expected for a dropped connection as well as for statuses 404 and 500. The tests compare it
// whole, so it has to match the screen's wording to the character.
const char* const DownloadFixture::kRetryText = "接続に失敗しました。再接続しますか？";
const char* const DownloadFixture::kMaintenanceText = "ただいまメンテナンス中です(ErrorCode:503)";
const char* const DownloadFixture::kForceUpdateText = "バージョンアップが必要です(ErrorCode:412)";

void DownloadFixture::SetUp()
{
    if (!javatest::isCheckedChild()) {
        GTEST_SKIP() << "runs in the child started with -Xcheck:jni";
    }
    // Loaded once per process. The stored message then fails each later test too, not just the
    // first one.
    static const std::string javaError = javatest::loadJavaSideSettings();
    ASSERT_TRUE(javaError.empty()) << javaError;
    ServerFixture::SetUp();
    // An ASSERT in the base's SetUp() returns from that function alone, so its failure has to be
    // asked for here.
    if (HasFatalFailure()) {
        return;
    }
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));

    const std::string root = rootUrl();
    const std::string media = server().getMediaRootUrl() + "ios_velka/";
    corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
    config->setUserAgentAppName("VelkarisDownloadTest");
    config->setWebViewRootUrl(root);
    config->setWebApiRootUrl(root);
    config->setWebStaticJsonRootUrl(root + "staticjson/");
    config->setMediaRootUrl(media);
    // A folder apart from the media root, so that a request to the backup root can be told by its
    // path.
    config->setBakMediaRootUrl(root + "static/img/");
    config->setBundleRootUrl(media);
    config->setDedaBannerHeight(0.0f);
    corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
    corvane::SingletonCommonCache::getInstance()->init();
    velkaris::SingletonUserCache::getInstance()->init();
    velkaris::QuestInfoSettingManager::getInstance()->clearDict();
    velkaris::QuestMissionSettingManager::getInstance()->clearDict();

    eng::Platform::getInstance()->setTargetPlatform(eng::TargetPlatform::Android);
    director->setFrameSize(1080, 1920);
    ASSERT_TRUE(corvane::CommonAppManager::getInstance()->init(false));
    corvane::CommonAnimationManager::getInstance()->init(false);
    eng::TextureCache::getInstance()->removeAllTextures();
    eng::InputDriver::getInstance()->reset();
    eng::AudioEngine::getInstance()->reset();
    // Emptied at the end, so that dialogs() and the log checks start with what this test's own
    // screen writes.
    eng::Log::getInstance()->clear();
    eng::Trace::getInstance()->clear();
}

void DownloadFixture::TearDown()
{
    // GoogleTest calls TearDown() even after a skip in SetUp(), and then nothing was set up that
    // could be undone.
    if (!javatest::isCheckedChild()) {
        return;
    }
    // The screens end as the test left them, then their transfers arrive.
    ui::LayoutAnimationManager::getInstance()->releaseActions();
    eng::Director::getInstance()->reset();
    eng::AutoreleasePool::getInstance()->clear();
    // EXPECT rather than ASSERT: the clean-up below has to run even when a transfer hangs.
    EXPECT_TRUE(waitForClient());
    // No download of this test may write into the next test's folder.
    velkaris::HttpDownloadBundleManager::getInstance()->init();
    eng::TextureCache::getInstance()->removeAllTextures();
    eng::InputDriver::getInstance()->reset();
    // The search paths belong to the shared FileUtils, so a later test in this process would
    // inherit them.
    eng::FileUtils::getInstance()->setSearchPaths({});
    ServerFixture::TearDown();
}

// Gives back the layer found as the new scene's first child, or null when there is no scene, no
// child or a child of another type. The pointer is not retained for the caller: whoever reads it
// after the hand-over must retain it first.
velkaris::DownloadScene* DownloadFixture::runDownloadScene()
{
    eng::Scene* scene = velkaris::DownloadScene::createScene(velkaris::DOWNLOAD_SCENE_NEXT_TYPE_TITLE,
                                                             new velkaris::DownloadSceneForTitleInputDto());
    if (scene == nullptr || scene->getChildren().empty()) {
        return nullptr;
    }
    eng::Director::getInstance()->runWithScene(scene);
    return dynamic_cast<velkaris::DownloadScene*>(scene->getChildren().front());
}


std::pair<std::string, std::string> DownloadFixture::progressTexts(velkaris::DownloadScene* scene)
{
    const ui::Text* left = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByName(scene, "left_text"));
    const ui::Text* right = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByName(scene, "right_text"));
    // A missing label reads "(none)", so a comparison fails with a clear value instead of a crash.
    return {left != nullptr ? left->getString() : "(none)", right != nullptr ? right->getString() : "(none)"};
}

bool DownloadFixture::pumpNotingProgress(velkaris::DownloadScene* scene, const std::function<bool()>& done,
                                         std::vector<std::pair<std::string, std::string>>* seen, double seconds)
{
    // The scene goes with the hand-over; keep it until the texts are read.
    scene->retain();
    const bool result = pumpUntil(
        [&] {
            // The texts are noted before done() is asked, so the state that ends the wait is in
            // the list too. The comparison is with the last entry alone: a text that returns later
            // is noted again, and a list passed on to a second call gets no double at the seam.
            const std::pair<std::string, std::string> texts = progressTexts(scene);
            if (seen->empty() || seen->back() != texts) {
                seen->push_back(texts);
            }
            return done();
        },
        seconds);
    scene->release();
    return result;
}

bool DownloadFixture::pumpHoldingTheLastFile(velkaris::DownloadScene* scene, const std::string& heading,
                                             std::vector<std::pair<std::string, std::string>>* seen)
{
    const char* const lastFile = "media/ios_velka/box/silver_40.png";
    // The hold has to be in place before the client asks for the file. With four lists and 104
    // files counted, the bar then stops at 107 of 108, which is 99.07 %.
    hold(lastFile);
    const std::pair<std::string, std::string> allButOne(heading, "99.07％");
    const bool reached = pumpNotingProgress(scene, [&] { return progressTexts(scene) == allButOne; }, seen);
    // Let go after a timeout as well, or the transfer would still be pending when TearDown() waits
    // for it.
    release(lastFile);
    return reached;
}

std::vector<std::string> DownloadFixture::apiPaths()
{
    static const std::set<std::string> kStartUp = {"setting/get_info", "tutorial/get_info",
                                                   "device/api/delete_image_info", "newquest/mission",
                                                   "newquest/quest", "bundle/get_info"};
    std::vector<std::string> paths;
    for (const gameserver::RequestRecord& record : server().getRecords()) {
        // Repeated requests are kept, so a retry shows up as further entries.
        if (kStartUp.count(record.getPath()) != 0) {
            paths.push_back(record.getPath());
        }
    }
    return paths;
}

bool DownloadFixture::isHandedOver()
{
    // The whole stack is compared, so a title without the web view beneath it does not count.
    return eng::Director::getInstance()->getSceneStackDescription() == "[WebViewScene, TitleScene]";
}

std::vector<std::string> DownloadFixture::dialogs() { return eng::Trace::getInstance()->getTexts("dialog"); }

bool DownloadFixture::answerDialog(velkaris::DownloadScene* scene, const std::string& button)
{
    ui::Widget* widget = nullptr;
    const bool shown = pumpUntil([&] {
        // Asked for anew on each check, because a retry may have put another layer in its place.
        const velkaris::VelkarisLoadingLayer* layer = scene->getLoadingLayer();
        if (layer == nullptr) {
            return false;
        }
        eng::Node* dialog = layer->getDialogTwoBtnLayer();
        if (dialog == nullptr) {
            dialog = layer->getDialogOneBtnLayer();
        }
        widget = dialog != nullptr ? ui::Helper::seekWidgetByName(dialog, button) : nullptr;
        return widget != nullptr && widget->isVisible();
    });
    if (!shown) {
        return false;
    }
    const eng::Size size = widget->getContentSize();
    // The tap goes through the input driver, which takes world coordinates. A button of 200 by 80
    // is hit at its own point (100, 40), converted first.
    const eng::Vec2 centre = widget->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    eng::InputDriver::getInstance()->tap(centre.x, centre.y);
    return true;
}

bool DownloadFixture::waitForClient()
{
    return pumpUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }, 30.0);
}

void DownloadFixture::settle(double seconds)
{
    // The condition never holds, so the pump runs for the full time.
    pumpUntil([] { return false; }, seconds);
}

gameserver::RequestRecord DownloadFixture::onlyRecord(const std::string& path)
{
    const std::vector<gameserver::RequestRecord> records = server().getRecords(path);
    // EXPECT, because ASSERT needs a function that returns void. With no record an empty one goes
    // back, so the caller's own checks can still run.
    EXPECT_EQ(records.size(), 1u) << path;
    return records.empty() ? gameserver::RequestRecord() : records.front();
}
