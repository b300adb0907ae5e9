#pragma once

#include "api/managers/S2LogUploadNetworkManagerDelegate.h"
#include "common/ui/CommonFrameLayer.h"
#include "ui/VelkarisLoadingLayerDelegate.h"
#include "ui/VelkarisSceneFunction.h"

#include <string>

namespace eng {
class Event;
class Scene;
class Touch;
} // namespace eng

namespace velkaris {

class KanvoSceneDelegate;
class VelkarisLoadingLayer;

// The stop between a battle whose script failed and the quest map: uploads
// the battle records under a loading layer, then moves on whatever the
// outcome. The upload starts 0.5 s after creation; the quest map follows
// 0.5 s after the outcome.
class S2logSendScene : public corvane::CommonFrameLayer,
                       public VelkarisSceneFunction,
                       public VelkarisLoadingLayerDelegate,
                       public S2LogUploadNetworkManagerDelegate {
public:
    // A new scene holding create(delegate).
    static eng::Scene* createScene(KanvoSceneDelegate* delegate);
    // Autoreleased; null when init fails.
    static S2logSendScene* create(KanvoSceneDelegate* delegate);

    S2logSendScene();
    // Logs "S2logSendScene destructor"; an upload still under way no longer
    // reaches this screen.
    ~S2logSendScene() override;

    // The base's init stays in view beside this one.
    using corvane::CommonFrameLayer::init;
    // The frame layer's init (false ends it); keeps delegate (not owned)
    // and schedules the upload 0.5 s later.
    virtual bool init(KanvoSceneDelegate* delegate);
    // "bgm/menu".
    std::string getPlayDefaultBgm() override;

    // Claim the touch and do nothing: the loading layer holds input off.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // Any request type: the upload goes.
    void onStartLoading(int requestType) override;
    void onStopLoading() override;
    void onReconnectStart(int requestType) override;
    // Moves on to the quest map like an answer.
    void onReconnectCancelled(int requestType) override;

    // Either outcome moves on to the quest map 0.5 s later.
    void onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(int resultType) override;
    void onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(int statusCode) override;

    KanvoSceneDelegate* getKanvoSceneDelegate() const;
    // The loading layer shown by the upload step; null before it.
    VelkarisLoadingLayer* getLoadingLayer() const;

private:
    void startUpload();
    // Once, however many outcomes arrive.
    void scheduleLeave();
    void leave();

    KanvoSceneDelegate* m_kanvoSceneDelegate = nullptr;
    VelkarisLoadingLayer* m_loadingLayer = nullptr;
    bool m_leaving = false;
};

} // namespace velkaris
