#pragma once

#include "api/managers/QuestBattleGameRetryNetworkManagerDelegate.h"
#include "api/managers/QuestBattleItemUseConfirmInitNetworkManagerDelegate.h"
#include "battle/scene/QuestBattleContinueScreenLayer.h"
#include "battle/scene/QuestBattleItemUseConfirmLayerDelegate.h"

#include <string>

namespace eng {
class Scene;
}

namespace velkaris {

class KanvoSceneDelegate;
class QuestBattleItemUseConfirmLayer;
class QuestBattleModel;
class QuestNormalBattleInputDto;

// The revival with a recovery item, over the battle background: it asks the
// game server for the player's recovery items and a recovery id, asks
// whether to spend one, then asks the server to continue. A granted continue
// brings the battle screen back (resumed at the next player turn), a refused
// one leads to the premium-currency screen; declining goes back to the
// defeat screen, and a declined reconnect ends the battle on my page.
class QuestBattleItemUseConfirmScene : public QuestBattleContinueScreenLayer,
                                       public QuestBattleItemUseConfirmLayerDelegate,
                                       public QuestBattleItemUseConfirmInitNetworkManagerDelegate,
                                       public QuestBattleGameRetryNetworkManagerDelegate {
public:
    static constexpr int kConfirmRequestType = 0;
    static constexpr int kContinueRequestType = 1;

    static eng::Scene* createScene(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                   QuestBattleModel* model);
    static QuestBattleItemUseConfirmScene* create(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                                  QuestBattleModel* model);

    QuestBattleItemUseConfirmScene();
    // Logs "QuestBattleItemUseConfirmScene destructor"; detaches itself from
    // its managers and loading layer.
    ~QuestBattleItemUseConfirmScene() override;

    void onStartLoading(int requestType) override;
    void onReconnectStart(int requestType) override;
    void onReconnectCancelled(int requestType) override;
    void onHttpJsonRequestSuccess_QuestBattleItemUseConfirmInitNetworkManager(int itemCnt, int itemForSelfCnt,
                                                                              std::string recoveryId) override;
    void onHttpJsonRequestFailed_QuestBattleItemUseConfirmInitNetworkManager(int statusCode) override;
    void onHttpJsonRequestSuccess_QuestBattleGameRetryNetworkManager(int resultType) override;
    void onHttpJsonRequestFailed_QuestBattleGameRetryNetworkManager(int statusCode) override;
    // Consume, do not consume.
    void onClickButton1_QuestBattleItemUseConfirmLayer() override;
    void onClickButton2_QuestBattleItemUseConfirmLayer() override;

    QuestBattleItemUseConfirmLayer* getDialog() const;

private:
    void runRequest(int requestType);

    QuestBattleItemUseConfirmLayer* m_dialog = nullptr;
};

} // namespace velkaris
