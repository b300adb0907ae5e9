#pragma once

#include "app/HttpDownloadSettingManagerDelegate.h"
#include "common/ui/CommonFrameLayer.h"
#include "ui/VelkarisLoadingLayerDelegate.h"

#include <string>

namespace eng {
class Event;
class Scene;
class Touch;
} // namespace eng

namespace ui {
class LoadingBar;
class Text;
} // namespace ui

namespace velkaris {

class DownloadSceneInputDto;
class VelkarisLoadingLayer;

// Where the start-up road leads after the downloads, as a plain integer: 0
// to the title; any other value only changes the default music.
using DownloadSceneNextType = int;
enum : int { DOWNLOAD_SCENE_NEXT_TYPE_TITLE = 0, DOWNLOAD_SCENE_NEXT_TYPE_QUEST = 1 };

// The start-up screen that brings the device up to date before anything else
// runs. Six steps run strictly one after the other, each through its
// manager, polled every 0.15 s: server settings, tutorial progress, cached
// images to drop, mission list, quest list, media bundle (its list, then
// every listed file). A progress bar with a message and a percentage shows
// where it stands. A failed step shows the loading layer's reconnect dialog:
// "はい" sends the settings request again and resumes at the failed step (a
// failed tutorial step at the settings step), "いいえ" ends the application.
// When all is done the input object opens the next screen.
class DownloadScene : public corvane::CommonFrameLayer,
                      public VelkarisLoadingLayerDelegate,
                      public HttpDownloadSettingManagerDelegate {
public:
    // The step index: what getDownloadIndex() reports.
    enum DOWNLOAD_INDEX : int {
        DOWNLOAD_INDEX_SETTING = 0,
        DOWNLOAD_INDEX_TUTORIAL = 1,
        DOWNLOAD_INDEX_DELETE_IMAGE = 2,
        DOWNLOAD_INDEX_QUEST_MISSION = 3,
        DOWNLOAD_INDEX_QUEST_INFO = 4,
        DOWNLOAD_INDEX_BUNDLE = 5
    };

    // A new engine scene holding create(type, dto).
    static eng::Scene* createScene(DownloadSceneNextType type, DownloadSceneInputDto* dto);
    // Autoreleased; null when init fails. The screen takes dto (it may be
    // null) and deletes it when the screen goes.
    static DownloadScene* create(DownloadSceneNextType type, DownloadSceneInputDto* dto);

    DownloadScene();
    ~DownloadScene() override;

    // The base's init stays in view beside this one.
    using corvane::CommonFrameLayer::init;
    // The layer base, the type and input object, the progress layout
    // "ccs/LoadingUi_1/LoadingUi_1.json" 20 % up the visible height (plus
    // the ad banner's height). False when the layer base cannot initialise.
    virtual bool init(DownloadSceneNextType type, DownloadSceneInputDto* dto);
    bool isInitKanvostudioActionRelease() override;
    // "bgm/menu" on the road to the title, "bgm/quest" otherwise.
    std::string getPlayDefaultBgm() override;
    // Plays the music, then starts the settings step 0.15 s later.
    void onEnter() override;
    void onExit() override;
    // No listener is registered for these; began would claim the touch.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // The loading layer made by the settings step starts its request here.
    void onStartLoading(int requestType) override;
    void onStopLoading() override;
    // "はい": the settings request once more (not polled), then the step that
    // downloadRetryPoint picks, 0.15 s later.
    void onReconnectStart(int requestType) override;
    // "いいえ": the application ends.
    void onReconnectCancelled(int requestType) override;
    // Nothing: the screen does not register with the settings manager.
    void onHttpJsonRequestCompletedDidFinished_HttpDownloadSettingManager(eng::Dictionary* settings) override;

    // The bar at done / total (100 % for a total of 0 or less), the message
    // on the left and the percentage ("%0.2f％") on the right. Nothing when
    // the layout has no progress bar.
    void outProgressRateText(std::string message, int done, int total);
    // The five steps' files to fetch, and files fetched, summed.
    int getDownloadTotalCnt() const;
    int getDownloadFinishCnt() const;
    // "データダウンロード中", or "初回データダウンロード中" while the stored
    // bundle version is 0.
    std::string getBundleDownloadMessage() const;
    // The enter operation of the current step, as a retry resumes it.
    void downloadRetryPoint(float dt);

    // The steps: enter, poll every 0.15 s, check 0.15 s after the poll ended.
    void onEnterDownloadSetting(float dt);
    void updateDownloadSetting(float dt);
    void didFinishedDownloadSetting(float dt);
    void onEnterTutorialInfo(float dt);
    void updateTutorialInfo(float dt);
    void didFinishedTutorialInfo(float dt);
    void onEnterDeleteImage(float dt);
    void updateDeleteImage(float dt);
    void didFinishedDeleteImage(float dt);
    void onEnterDownloadQuestMission(float dt);
    void updateDownloadQuestMission(float dt);
    void didFinishedDownloadQuestMission(float dt);
    void onEnterDownloadQuestInfo(float dt);
    void updateDownloadQuestInfo(float dt);
    void didFinishedDownloadQuestInfo(float dt);
    void onEnterDownloadBundle(float dt);
    void updateDownloadBundle(float dt);
    // The bundle step's check, 1.0 s after its poll ended.
    void didFinishedDownloadBundle(float dt);
    // Hands over to the input object.
    void didFinishedDownloadAll(float dt);

    virtual DownloadSceneNextType getNextType() const;
    virtual int getDownloadIndex() const;
    // The loading layer of the last settings step; null before it.
    virtual VelkarisLoadingLayer* getLoadingLayer() const;

private:
    // One list step's files to fetch and fetched.
    struct DownloadCount {
        int total = 0;
        int finished = 0;
    };

    // A poll of a list step (every step but the bundle): k is the step
    // index + 1. counts is null for the tutorial step.
    template <class Manager>
    void pollListStep(Manager* manager, const char* pollKey, void (DownloadScene::*check)(float), int k,
                      DownloadCount* counts);
    // A list step's check: the next step 0.15 s later, or the reconnect
    // dialog.
    template <class Manager>
    void checkListStep(Manager* manager, void (DownloadScene::*next)(float), const char* nextKey);
    // Runs the operation once, delay seconds from now, under key.
    void scheduleStep(void (DownloadScene::*operation)(float), float delay, const char* key);
    // Runs the operation every 0.15 s under key.
    void schedulePoll(void (DownloadScene::*operation)(float), const char* key);

    DownloadCount m_settingCount;
    DownloadCount m_deleteImageCount;
    DownloadCount m_questMissionCount;
    DownloadCount m_questInfoCount;
    DownloadCount m_bundleCount;
    // A child of this screen.
    VelkarisLoadingLayer* m_loadingLayer = nullptr;
    DownloadSceneNextType m_nextType = DOWNLOAD_SCENE_NEXT_TYPE_TITLE;
    // Owned.
    DownloadSceneInputDto* m_inputDto = nullptr;
    int m_downloadIndex = DOWNLOAD_INDEX_SETTING;
    // In the progress layout; null when the layout lacks them.
    ui::LoadingBar* m_progressBar = nullptr;
    ui::Text* m_leftText = nullptr;
    ui::Text* m_rightText = nullptr;
};

} // namespace velkaris
