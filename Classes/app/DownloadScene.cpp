/*
 * Runs the downloads that come before the next scene as a chain of steps: settings, tutorial,
 * image deletion, missions, quests, bundle. Entering a step starts its manager and a poll every
 * 0.15 s; when the manager finishes or fails, the poll stops and a check schedules the next step
 * or shows the reconnect dialog. m_downloadIndex names the step in progress, so that a retry knows
 * where to resume. After the bundle, the dto that the layer owns opens the next scene.
 */
#include "app/DownloadScene.h"

#include "app/DownloadSceneInputDto.h"
#include "app/HttpDeleteImageManager.h"
#include "app/HttpDownloadBundleManager.h"
#include "app/HttpDownloadQuestInfoManager.h"
#include "app/HttpDownloadQuestMissionManager.h"
#include "app/HttpDownloadSettingManager.h"
#include "app/HttpDownloadTutorialManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/ui/Helper.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "ui/VelkarisLoadingLayer.h"

#include <cstdio>

namespace velkaris {

namespace {

const char* const kProgressLayout = "ccs/LoadingUi_1/LoadingUi_1.json";
// Polls and the hand-overs between steps.
const float kStepInterval = 0.15f;
// The bundle step's end leaves its last text up a little longer.
const float kBundleEndDelay = 1.0f;
// The progress layout's height, as a part of the visible height.
const float kProgressHeightRate = 0.2f;
// A list step shows k of this while its list loads.
const int kListStepTotal = 1000;
// The settings step starts at 0 of this.
const int kSettingStepTotal = 10000;
const int kLoadingRequestType = 0;

// Shown by the steps that go through pollListStep; the bundle step polls by itself and has its own
// texts.
const char* const kFileListMessage = "ファイルリスト取得中";

} // namespace

eng::Scene* DownloadScene::createScene(DownloadSceneNextType type, DownloadSceneInputDto* dto)
{
    eng::Scene* scene = eng::Scene::create();
    // Made before the scene is checked, so the layer has taken dto over even when null is
    // returned: the caller must not delete dto after this call. When the layer's init fails, the
    // scene comes back empty.
    DownloadScene* layer = DownloadScene::create(type, dto);
    if (scene == nullptr) {
        return nullptr;
    }
    if (layer != nullptr) {
        scene->addChild(layer);
    }
    return scene;
}

DownloadScene* DownloadScene::create(DownloadSceneNextType type, DownloadSceneInputDto* dto)
{
    return eng::createObject<DownloadScene>(type, dto);
}

DownloadScene::DownloadScene() = default;

DownloadScene::~DownloadScene()
{
    eng::log("DownloadScene destructor");
    // The layer owns the dto from init on. Deleting null does nothing, so a layer without a dto
    // needs no check.
    delete m_inputDto;
}

bool DownloadScene::init(DownloadSceneNextType type, DownloadSceneInputDto* dto)
{
    // Taken first, so that a failed init still deletes it.
    m_inputDto = dto;
    if (!corvane::CommonFrameLayer::init()) {
        return false;
    }
    m_nextType = type;
    // A failure before any later step has begun thus sends the retry to the settings step.
    m_downloadIndex = DOWNLOAD_INDEX_SETTING;
    m_settingCount = DownloadCount();
    m_deleteImageCount = DownloadCount();
    m_questMissionCount = DownloadCount();
    m_questInfoCount = DownloadCount();
    m_bundleCount = DownloadCount();

    ui::Widget* layout = ui::LayoutReader::getInstance()->widgetFromJsonFile(kProgressLayout);
    // A missing layout does not fail init: the downloads do not depend on it, and the code that
    // uses the three widgets checks them for null.
    if (layout != nullptr) {
        // With a visible height of 960 and a banner of 50 this is 192 + 50 = 242.
        const float y = m_visibleSize.height * kProgressHeightRate
                        + corvane::CommonConfigManager::getInstance()->getDedaBannerHeight();
        layout->setPosition(eng::Vec2(0.0f, y));
        addChild(layout);
        m_progressBar = dynamic_cast<ui::LoadingBar*>(ui::Helper::getChildWidgetByName(layout, "progress_bar"));
        m_leftText = dynamic_cast<ui::Text*>(ui::Helper::getChildWidgetByName(layout, "left_text"));
        m_rightText = dynamic_cast<ui::Text*>(ui::Helper::getChildWidgetByName(layout, "right_text"));
        if (m_leftText != nullptr) {
            m_leftText->setString("loading...");
        }
    }
    return true;
}

bool DownloadScene::isInitKanvostudioActionRelease() { return true; }

std::string DownloadScene::getPlayDefaultBgm()
{
    // Only the title type gets the menu track; a type added later falls to the quest track.
    return m_nextType != DOWNLOAD_SCENE_NEXT_TYPE_TITLE ? "bgm/quest" : "bgm/menu";
}

void DownloadScene::onEnter()
{
    corvane::CommonFrameLayer::onEnter();
    // Each entry into the scene starts the chain from the settings step, shortly after onEnter has
    // returned.
    scheduleStep(&DownloadScene::onEnterDownloadSetting, kStepInterval, "onEnterDownloadSetting");
}

void DownloadScene::onExit() { corvane::CommonFrameLayer::onExit(); }

bool DownloadScene::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void DownloadScene::onTouchMoved(eng::Touch*, eng::Event*) {}

void DownloadScene::onTouchEnded(eng::Touch*, eng::Event*) {}

void DownloadScene::onTouchCancelled(eng::Touch*, eng::Event*) {}

void DownloadScene::onStartLoading(int)
{
    // Reached from startAnimation() inside onEnterDownloadSetting, so the request goes out and its
    // poll is set while that method is still running.
    HttpDownloadSettingManager* manager = HttpDownloadSettingManager::getInstance();
    manager->init();
    manager->execute();
    schedulePoll(&DownloadScene::updateDownloadSetting, "updateDownloadSetting");
}

void DownloadScene::onStopLoading() {}

void DownloadScene::onReconnectStart(int)
{
    // The settings are requested again whichever step failed; 0.15 s later downloadRetryPoint
    // enters the step to resume.
    HttpDownloadSettingManager* manager = HttpDownloadSettingManager::getInstance();
    manager->init();
    manager->execute();
    scheduleStep(&DownloadScene::downloadRetryPoint, kStepInterval, "downloadRetryPoint");
}

// Refusing the retry ends the app, as the chain has no way past a failed step.
void DownloadScene::onReconnectCancelled(int) { eng::Director::getInstance()->end(); }

void DownloadScene::onHttpJsonRequestCompletedDidFinished_HttpDownloadSettingManager(eng::Dictionary*) {}

void DownloadScene::outProgressRateText(std::string message, int done, int total)
{
    // An empty total counts as complete, which also avoids dividing by zero. The casts come before
    // the division: 1 / 4 in integers would give 0 instead of 25. Nothing is clamped, so done must
    // not exceed total.
    const float percent =
        total <= 0 ? 100.0f : static_cast<float>(done) / static_cast<float>(total) * 100.0f;
    // Without the bar neither text is written.
    if (m_progressBar == nullptr) {
        return;
    }
    m_progressBar->setPercent(percent);
    if (m_leftText != nullptr) {
        m_leftText->setString(message);
    }
    if (m_rightText != nullptr) {
        char text[32];
        // The sign is the full-width one, plain text to snprintf, so it is not doubled as an ASCII
        // percent sign would be. 1 of 3 gives 33.33％.
        std::snprintf(text, sizeof(text), "%0.2f％", static_cast<double>(percent));
        m_rightText->setString(text);
    }
}

int DownloadScene::getDownloadTotalCnt() const
{
    // The tutorial step keeps no counts and is in neither sum. If the lists have 10 of 10 and the
    // bundle 40 of 100, the bundle step shows 50 of 110, which is 45.45％.
    return m_settingCount.total + m_deleteImageCount.total + m_questMissionCount.total + m_questInfoCount.total
           + m_bundleCount.total;
}

int DownloadScene::getDownloadFinishCnt() const
{
    // Has to add up the same steps as getDownloadTotalCnt, or the two would not meet when all is
    // done.
    return m_settingCount.finished + m_deleteImageCount.finished + m_questMissionCount.finished
           + m_questInfoCount.finished + m_bundleCount.finished;
}

std::string DownloadScene::getBundleDownloadMessage() const
{
    // Version 0 gives the text for a first download, any other version the ordinary one.
    return corvane::SingletonCommonCache::getInstance()->getJsonBundleLastVersionNo() != 0 ? "データダウンロード中"
                                                                                          : "初回データダウンロード中";
}

void DownloadScene::downloadRetryPoint(float dt)
{
    // The index is set on entering a step and not changed by a failure, so it still names the step
    // that failed. The onEnter methods are called directly, as the delay has already passed.
    switch (m_downloadIndex) {
    case DOWNLOAD_INDEX_DELETE_IMAGE:
        onEnterDeleteImage(dt);
        break;
    case DOWNLOAD_INDEX_QUEST_MISSION:
        onEnterDownloadQuestMission(dt);
        break;
    case DOWNLOAD_INDEX_QUEST_INFO:
        onEnterDownloadQuestInfo(dt);
        break;
    case DOWNLOAD_INDEX_BUNDLE:
        onEnterDownloadBundle(dt);
        break;
    default:
        // The settings step, and the tutorial step, which retries from it.
        onEnterDownloadSetting(dt);
        break;
    }
}

// --- settings ----------------------------------------------------------------

void DownloadScene::onEnterDownloadSetting(float)
{
    outProgressRateText("ダウンロードの準備をしています", 0, kSettingStepTotal);
    // A retry makes a new layer; the one whose dialog answered has no more to
    // do. Kept, it would stay in the scene visible and swallowing touches,
    // one more with every retry, while only the newest is ever hidden.
    if (m_loadingLayer != nullptr) {
        m_loadingLayer->removeFromParentAndCleanup(true);
        m_loadingLayer = nullptr;
    }
    VelkarisLoadingLayer* layer = VelkarisLoadingLayer::create(kLoadingRequestType);
    if (layer == nullptr) {
        eng::log("DownloadScene: the loading layer cannot be made");
        return;
    }
    m_loadingLayer = layer;
    // Has to come before startAnimation(), which calls the delegate at once; otherwise nothing
    // would start the settings request and its poll.
    layer->setDelegate(this);
    layer->setVisible(true);
    layer->setShowLoadingBg(false);
    layer->loadingLayerShow(true, false);
    // Answers at once with onStartLoading.
    layer->startAnimation();
    // m_loadingLayer is used again after the window closes, by the reconnect dialog and by the
    // next retry, so closing must hide the layer and not remove it.
    layer->setRemoveOption(VelkarisLoadingLayer::REMOVE_OPTION_HIDE);
    addChild(layer);
}

void DownloadScene::updateDownloadSetting(float)
{
    // k is the step's index + 1, out of 1000: a k of 3 shows 0.30％. The bar therefore barely moves
    // before the bundle step.
    pollListStep(HttpDownloadSettingManager::getInstance(), "updateDownloadSetting",
                 &DownloadScene::didFinishedDownloadSetting, DOWNLOAD_INDEX_SETTING + 1, &m_settingCount);
}

void DownloadScene::didFinishedDownloadSetting(float)
{
    // The order of the steps lives in these arguments: each check names the step that follows it.
    checkListStep(HttpDownloadSettingManager::getInstance(), &DownloadScene::onEnterTutorialInfo,
                  "onEnterTutorialInfo");
}

// --- tutorial -----------------------------------------------------------------

void DownloadScene::onEnterTutorialInfo(float)
{
    m_downloadIndex = DOWNLOAD_INDEX_TUTORIAL;
    // The manager is a shared instance that may have run before, so each entry, a retry included,
    // calls init() before execute().
    HttpDownloadTutorialManager* manager = HttpDownloadTutorialManager::getInstance();
    manager->init();
    manager->execute();
    schedulePoll(&DownloadScene::updateTutorialInfo, "updateTutorialInfo");
}

void DownloadScene::updateTutorialInfo(float)
{
    // Null because this step has no DownloadCount; its numbers stay out of the bundle step's sums.
    pollListStep(HttpDownloadTutorialManager::getInstance(), "updateTutorialInfo",
                 &DownloadScene::didFinishedTutorialInfo, DOWNLOAD_INDEX_TUTORIAL + 1, nullptr);
}

void DownloadScene::didFinishedTutorialInfo(float)
{
    checkListStep(HttpDownloadTutorialManager::getInstance(), &DownloadScene::onEnterDeleteImage,
                  "onEnterDeleteImage");
}

// --- image deletion -------------------------------------------------------------

void DownloadScene::onEnterDeleteImage(float)
{
    // Set on entry, so that a failure from here on is retried at this step and no longer from the
    // settings.
    m_downloadIndex = DOWNLOAD_INDEX_DELETE_IMAGE;
    HttpDeleteImageManager* manager = HttpDeleteImageManager::getInstance();
    manager->init();
    manager->execute();
    schedulePoll(&DownloadScene::updateDeleteImage, "updateDeleteImage");
}

void DownloadScene::updateDeleteImage(float)
{
    pollListStep(HttpDeleteImageManager::getInstance(), "updateDeleteImage", &DownloadScene::didFinishedDeleteImage,
                 DOWNLOAD_INDEX_DELETE_IMAGE + 1, &m_deleteImageCount);
}

void DownloadScene::didFinishedDeleteImage(float)
{
    // To insert a step here, pass its onEnter method and let its own check pass
    // onEnterDownloadQuestMission. It also needs an index and a case in downloadRetryPoint, or its
    // retry falls back to the settings step.
    checkListStep(HttpDeleteImageManager::getInstance(), &DownloadScene::onEnterDownloadQuestMission,
                  "onEnterDownloadQuestMission");
}

// --- missions -------------------------------------------------------------------

void DownloadScene::onEnterDownloadQuestMission(float)
{
    m_downloadIndex = DOWNLOAD_INDEX_QUEST_MISSION;
    HttpDownloadQuestMissionManager* manager = HttpDownloadQuestMissionManager::getInstance();
    manager->init();
    manager->execute();
    schedulePoll(&DownloadScene::updateDownloadQuestMission, "updateDownloadQuestMission");
}

void DownloadScene::updateDownloadQuestMission(float)
{
    // The counts are stored when the step finishes; after an error they keep their former values
    // until a retry succeeds.
    pollListStep(HttpDownloadQuestMissionManager::getInstance(), "updateDownloadQuestMission",
                 &DownloadScene::didFinishedDownloadQuestMission, DOWNLOAD_INDEX_QUEST_MISSION + 1,
                 &m_questMissionCount);
}

void DownloadScene::didFinishedDownloadQuestMission(float)
{
    checkListStep(HttpDownloadQuestMissionManager::getInstance(), &DownloadScene::onEnterDownloadQuestInfo,
                  "onEnterDownloadQuestInfo");
}

// --- quests ---------------------------------------------------------------------

void DownloadScene::onEnterDownloadQuestInfo(float)
{
    m_downloadIndex = DOWNLOAD_INDEX_QUEST_INFO;
    HttpDownloadQuestInfoManager* manager = HttpDownloadQuestInfoManager::getInstance();
    manager->init();
    manager->execute();
    schedulePoll(&DownloadScene::updateDownloadQuestInfo, "updateDownloadQuestInfo");
}

void DownloadScene::updateDownloadQuestInfo(float)
{
    // These counts appear on the bar only in the bundle step, which sums them with the others;
    // until then the bar shows k of 1000.
    pollListStep(HttpDownloadQuestInfoManager::getInstance(), "updateDownloadQuestInfo",
                 &DownloadScene::didFinishedDownloadQuestInfo, DOWNLOAD_INDEX_QUEST_INFO + 1, &m_questInfoCount);
}

void DownloadScene::didFinishedDownloadQuestInfo(float)
{
    checkListStep(HttpDownloadQuestInfoManager::getInstance(), &DownloadScene::onEnterDownloadBundle,
                  "onEnterDownloadBundle");
}

// --- bundle ---------------------------------------------------------------------

void DownloadScene::onEnterDownloadBundle(float)
{
    // A retry from here enters the bundle step alone, and the stored counts of the earlier steps
    // stay in the sums.
    m_downloadIndex = DOWNLOAD_INDEX_BUNDLE;
    HttpDownloadBundleManager* manager = HttpDownloadBundleManager::getInstance();
    manager->init();
    manager->execute();
    schedulePoll(&DownloadScene::updateDownloadBundle, "updateDownloadBundle");
}

void DownloadScene::updateDownloadBundle(float)
{
    HttpDownloadBundleManager* manager = HttpDownloadBundleManager::getInstance();
    // Until the flag is set the poll keeps running and the text of the quest step stays up; the
    // counts are not read before then.
    if (!manager->isDownloadJsonFinishFlag()) {
        return;
    }
    manager->updateCurDownloadCnt();
    m_bundleCount.total = manager->getDownloadCnt();
    m_bundleCount.finished = manager->getCurDownloadCnt();
    const std::string message = getBundleDownloadMessage();

    // Finished counts here only without an error, so the text for completion is not shown when an
    // error is reported.
    if (manager->isFinished() && !manager->isError()) {
        if (m_loadingLayer != nullptr) {
            m_loadingLayer->removeLoadingWindow();
        }
        unschedule("updateDownloadBundle");
        manager->release();
        // Fixed numbers, so the bar ends at 100.00％ whatever the sums say.
        outProgressRateText("ダウンロードが完了しました", 100, 100);
        scheduleStep(&DownloadScene::didFinishedDownloadBundle, kBundleEndDelay, "didFinishedDownloadBundle");
    } else if (manager->isError()) {
        unschedule("updateDownloadBundle");
        manager->release();
        outProgressRateText("ダウンロードエラーが発生しました", getDownloadFinishCnt(), getDownloadTotalCnt());
        // An error takes the same way as success; checkListStep tells the two apart and offers the
        // retry.
        scheduleStep(&DownloadScene::didFinishedDownloadBundle, kBundleEndDelay, "didFinishedDownloadBundle");
    } else {
        outProgressRateText(message, getDownloadFinishCnt(), getDownloadTotalCnt());
    }
}

void DownloadScene::didFinishedDownloadBundle(float)
{
    // After success the last text stays for about 1.15 s: 1.0 s before this check and 0.15 s
    // before the next call.
    checkListStep(HttpDownloadBundleManager::getInstance(), &DownloadScene::didFinishedDownloadAll,
                  "didFinishedDownloadAll");
}

void DownloadScene::didFinishedDownloadAll(float)
{
    // The dto decides which scene follows; m_nextType is not consulted. The dto stays the layer's
    // and is deleted with it. Without one nothing happens and the screen stays.
    if (m_inputDto != nullptr) {
        m_inputDto->replaceScene();
    }
}

// --- the steps' shared shape ------------------------------------------------------

template <class Manager>
void DownloadScene::pollListStep(Manager* manager, const char* pollKey, void (DownloadScene::*check)(float), int k,
                                 DownloadCount* counts)
{
    // One tick of a step's poll. Manager may be any class with these flags, counts and release();
    // no common base is needed. Finished is tested first, so it wins if both flags are set.
    const bool error = manager->isError();
    const bool finished = manager->isFinished();
    if (finished) {
        // pollKey has to be the key given to schedulePoll. A poll left running would release the
        // manager and schedule the check again on every tick.
        unschedule(pollKey);
        // The counts are read just below and the flags later by the check, so release() has to
        // leave both as they are.
        manager->release();
        if (counts != nullptr) {
            counts->total = manager->getDownloadCnt();
            counts->finished = manager->getCurDownloadCnt();
        }
        outProgressRateText(kFileListMessage, k, kListStepTotal);
        // The steps run one after another, so one key serves the checks of all of them.
        scheduleStep(check, kStepInterval, "didFinishedStep");
    } else if (error) {
        // No text is written on an error: the bar keeps its last state until the check opens the
        // dialog.
        unschedule(pollKey);
        manager->release();
        scheduleStep(check, kStepInterval, "didFinishedStep");
    } else {
        outProgressRateText(kFileListMessage, k, kListStepTotal);
    }
}

template <class Manager>
void DownloadScene::checkListStep(Manager* manager, void (DownloadScene::*next)(float), const char* nextKey)
{
    // Anything not finished counts as failed, so the error flag is not asked. A failure schedules
    // nothing: the chain rests until the dialog answers through onReconnectStart or
    // onReconnectCancelled.
    if (manager->isFinished()) {
        scheduleStep(next, kStepInterval, nextKey);
        return;
    }
    if (m_loadingLayer != nullptr) {
        m_loadingLayer->showReconnectDialog(manager->getResponseCode());
    }
}

void DownloadScene::scheduleStep(void (DownloadScene::*operation)(float), float delay, const char* key)
{
    // operation is captured by value, as it runs after this call has returned.
    scheduleOnce([this, operation](float dt) { (this->*operation)(dt); }, delay, key);
}

void DownloadScene::schedulePoll(void (DownloadScene::*operation)(float), const char* key)
{
    // Repeats until unschedule() gets the same key, which pollListStep or updateDownloadBundle
    // does when the manager finishes or fails.
    schedule([this, operation](float dt) { (this->*operation)(dt); }, kStepInterval, key);
}

DownloadSceneNextType DownloadScene::getNextType() const { return m_nextType; }

int DownloadScene::getDownloadIndex() const { return m_downloadIndex; }

// Do not keep this pointer: each new pass through the settings step removes the layer and makes
// another.
VelkarisLoadingLayer* DownloadScene::getLoadingLayer() const { return m_loadingLayer; }

} // namespace velkaris
