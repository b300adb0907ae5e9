#pragma once

#include "api/managers/QuestBattleGameOverNetworkManagerDelegate.h"
#include "api/managers/QuestBattleRecoveryConfirmInitNetworkManagerDelegate.h"
#include "api/managers/S2LogUploadNetworkManagerDelegate.h"
#include "battle/scene/QuestBattleContinueScreenLayer.h"
#include "battle/scene/QuestBattleRecoveryConfirmLayerDelegate.h"

#include <string>

namespace eng {
class Event;
class Scene;
class Touch;
} // namespace eng

namespace fx {
class Player;
}

namespace velkaris {

class KanvoSceneDelegate;
class QuestBattleModel;
class QuestBattleRecoveryConfirmLayer;
class QuestNormalBattleInputDto;

// The defeat screen, over the quest's battle background (music "bgm/quest",
// every touch claimed and left alone): it asks the game
// server how many recovery items the player holds, then offers to revive
// (the recovery item screen takes the battle on) or to give up (the failure
// voice and animation, a black curtain, the give-up report, then the quest
// map with the battle let go). The revival screens come back here when the
// player declines.
class QuestBattleRecoveryConfirmScene : public QuestBattleContinueScreenLayer,
                                        public QuestBattleRecoveryConfirmLayerDelegate,
                                        public QuestBattleRecoveryConfirmInitNetworkManagerDelegate,
                                        public QuestBattleGameOverNetworkManagerDelegate,
                                        public S2LogUploadNetworkManagerDelegate {
public:
    // Request types of the loading layer.
    static constexpr int kRecoveryConfirmRequestType = 0;
    static constexpr int kGiveUpRequestType = 2;

    static eng::Scene* createScene(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                   QuestBattleModel* model);
    static QuestBattleRecoveryConfirmScene* create(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                                   QuestBattleModel* model);

    QuestBattleRecoveryConfirmScene();
    // Logs "QuestBattleRecoveryConfirmScene destructor"; detaches itself
    // from its managers and loading layers, so that an answer (the record
    // upload of a retried give-up) arriving later reaches nobody.
    ~QuestBattleRecoveryConfirmScene() override;

    void onStartLoading(int requestType) override;
    // 0 asks again; 2 sends the give-up again and starts the record upload.
    void onReconnectStart(int requestType) override;
    // Pops the scene and asks for my page; the battle ends.
    void onReconnectCancelled(int requestType) override;

    void onHttpJsonRequestSuccess_QuestBattleRecoveryConfirmInitNetworkManager(int recoveryItemCnt,
                                                                               int recoveryItemForSelfCnt,
                                                                               std::string recoveryId) override;
    void onHttpJsonRequestFailed_QuestBattleRecoveryConfirmInitNetworkManager(int statusCode) override;
    // 1: the battle is let go and the quest map follows; any other answer
    // asks whether to send the give-up again.
    void onHttpJsonRequestSuccess_QuestBattleGameOverNetworkManager(int resultType) override;
    void onHttpJsonRequestFailed_QuestBattleGameOverNetworkManager(int statusCode) override;
    // Revive, give up.
    void onClickButton1_QuestBattleRecoveryConfirmLayer() override;
    void onClickButton2_QuestBattleRecoveryConfirmLayer() override;
    void onHttpMsgPackRequestSuccess_S2LogUploadNetworkManagerDelegate(int resultType) override;
    void onHttpMsgPackRequestFailed_S2LogUploadNetworkManagerDelegate(int statusCode) override;

    // "voice/quest_failed_1" to "_3" by lrand48.
    void palyRetireVoice();
    // The failure animation has ended: the curtain, then the give-up.
    void ssbpEndRemoveCallBack(fx::Player* player);
    QuestBattleRecoveryConfirmLayer* getRecoveryConfirmLayer() const;

private:
    void sendGiveUp();

    QuestBattleRecoveryConfirmLayer* m_recoveryConfirmLayer = nullptr;
};

} // namespace velkaris
