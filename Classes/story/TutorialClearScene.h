#pragma once

#include "common/ui/CommonFrameLayer.h"
#include "story/TutorialClearInitNetworkManagerDelegate.h"
#include "ui/QuestClearReward.h"
#include "ui/VelkarisLoadingLayerDelegate.h"
#include "ui/VelkarisSceneFunction.h"

#include <string>
#include <vector>

namespace eng {
class Scene;
}

namespace velkaris {

class KanvoSceneDelegate;
class VelkarisLoadingLayer;

// The short screen after the tutorial battle (or at a start whose tutorial
// save point is 2): 0.8 s after it opens it ends the tutorial on the game
// server, fetches the rewards and stores their pictures, stores the tutorial
// save point 3 and goes on to the quest map, which presents the rewards. It
// shows nothing but the loading layer. A failed request asks whether to try
// again: "はい" runs the whole chain again, "いいえ" goes to the title screen.
class TutorialClearScene : public corvane::CommonFrameLayer,
                           public VelkarisSceneFunction,
                           public VelkarisLoadingLayerDelegate,
                           public TutorialClearInitNetworkManagerDelegate {
public:
    static constexpr int kLoadingLayerOrder = 200;
    static constexpr float kStartDelay = 0.8f;

    // A new scene holding create(delegate); the delegate (the web view
    // scene) is handed on to the quest map.
    static eng::Scene* createScene(KanvoSceneDelegate* delegate);
    static TutorialClearScene* create(KanvoSceneDelegate* delegate);

    TutorialClearScene();
    // Detaches itself from the manager, whose answers then go nowhere.
    ~TutorialClearScene() override;

    void onEnter() override;
    void onExit() override;
    // "bgm/hanyou", but not played: the music that plays goes on.
    std::string getPlayDefaultBgm() override;
    bool isPlayDefaultBgm() override;

    using corvane::CommonFrameLayer::init;
    virtual bool init(KanvoSceneDelegate* delegate);
    // The delayed start: the loading layer, which starts the chain.
    void onEnterInitNetwork(float dt);

    // Both run the manager's chain from its first request.
    void onStartLoading(int requestType) override;
    void onStopLoading() override;
    void onReconnectStart(int requestType) override;
    // To the title screen; the save point stays 2.
    void onReconnectCancelled(int requestType) override;

    // Save point 3, then the quest map with its tutorial-clear flag and the
    // rewards (resultType is not used).
    void onHttpJsonRequestSuccess_TutorialClearInitNetworkManager(
        int resultType, HttpDataNewTutorialGetRewardInfoNormalResponse* rewardInfo) override;
    // Nothing more: the loading layer asks the question.
    void onHttpJsonRequestFailed_TutorialClearInitNetworkManager(int statusCode) override;

    VelkarisLoadingLayer* getLoadingLayer() const;
    KanvoSceneDelegate* getSceneDelegate() const;
    // The rewards handed to the quest map, in row order.
    const std::vector<QuestClearReward>& getRewards() const;

private:
    void runChain();

    VelkarisLoadingLayer* m_loadingLayer = nullptr;
    KanvoSceneDelegate* m_sceneDelegate = nullptr;
    std::vector<QuestClearReward> m_rewards;
};

} // namespace velkaris
