#pragma once

#include "api/managers/QuestBattleVonuCoinPurchaseInitNetworkManagerDelegate.h"
#include "api/managers/QuestBattleVonuCoinPurchaseNetworkManagerDelegate.h"
#include "battle/scene/QuestBattleContinueScreenLayer.h"
#include "battle/scene/QuestBattleVonuCoinPurchaseLayerDelegate.h"
#include "ui/VelkarisDialogOneBtnLayerDelegate.h"

#include <string>

namespace eng {
class Scene;
}

namespace velkaris {

class KanvoSceneDelegate;
class QuestBattleModel;
class QuestBattleVonuCoinPurchaseLayer;
class QuestNormalBattleInputDto;
class VelkarisDialogOneBtnLayer;

// The revival paid with premium currency, reached when the server refused
// a recovery item continue: it asks for the balance, the price and a
// purchase id; a short balance shows a notice that ends the battle on my
// page; otherwise it asks whether to buy, and a granted purchase leads back
// to the recovery item screen, which spends the bought item. A refused
// purchase and a declined reconnect end the battle on my page; declining to
// buy goes back to the defeat screen.
class QuestBattleVonuCoinPurchaseScene : public QuestBattleContinueScreenLayer,
                                         public QuestBattleVonuCoinPurchaseLayerDelegate,
                                         public QuestBattleVonuCoinPurchaseInitNetworkManagerDelegate,
                                         public QuestBattleVonuCoinPurchaseNetworkManagerDelegate,
                                         public VelkarisDialogOneBtnLayerDelegate {
public:
    static constexpr int kBalanceRequestType = 0;
    static constexpr int kPurchaseRequestType = 1;

    static eng::Scene* createScene(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                   QuestBattleModel* model);
    static QuestBattleVonuCoinPurchaseScene* create(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                                    QuestBattleModel* model);

    QuestBattleVonuCoinPurchaseScene();
    // Logs "QuestBattleVonuCoinPurchaseScene destructor"; detaches itself
    // from its managers and loading layer.
    ~QuestBattleVonuCoinPurchaseScene() override;

    void onStartLoading(int requestType) override;
    void onReconnectStart(int requestType) override;
    void onReconnectCancelled(int requestType) override;
    void onHttpJsonRequestSuccess_QuestBattleVonuCoinPurchaseInitNetworkManager(int vonuCoinCnt, std::string vonuCoinId,
                                                                                int vonuCoinUseCnt) override;
    void onHttpJsonRequestFailed_QuestBattleVonuCoinPurchaseInitNetworkManager(int statusCode) override;
    void onHttpJsonRequestSuccess_QuestBattleVonuCoinPurchaseNetworkManager(int resultType) override;
    void onHttpJsonRequestFailed_QuestBattleVonuCoinPurchaseNetworkManager(int statusCode) override;
    // Buy, do not buy.
    void onClickButton1_QuestBattleVonuCoinPurchaseLayer() override;
    void onClickButton2_QuestBattleVonuCoinPurchaseLayer() override;
    // The shortage notice's button.
    void onVelkarisDialogOneBtnLeftButton() override;

    QuestBattleVonuCoinPurchaseLayer* getDialog() const;
    VelkarisDialogOneBtnLayer* getNotice() const;

private:
    void runRequest(int requestType);

    QuestBattleVonuCoinPurchaseLayer* m_dialog = nullptr;
    VelkarisDialogOneBtnLayer* m_notice = nullptr;
};

} // namespace velkaris
