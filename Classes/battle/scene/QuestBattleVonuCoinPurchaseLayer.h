#pragma once

#include "battle/scene/QuestBattleTwoBtnDialogLayer.h"

#include <string>

namespace velkaris {

class QuestBattleVonuCoinPurchaseLayerDelegate;

// The question whether to buy a recovery item with premium currency: the
// price, "ヴォヌコインで購入してよろしいですか？ (所持：", the balance and ")",
// from DialogUi_1. While shown it takes every touch; hidden by remove
// option 1 it lets them through.
class QuestBattleVonuCoinPurchaseLayer : public QuestBattleTwoBtnDialogLayer {
public:
    static QuestBattleVonuCoinPurchaseLayer* create(int heldCount, int useCount, std::string button1Caption,
                                                    std::string button2Caption);

    QuestBattleVonuCoinPurchaseLayer();
    // Logs "QuestBattleVonuCoinPurchaseLayer destructor".
    ~QuestBattleVonuCoinPurchaseLayer() override;

    using corvane::CommonBaseLayer::init;
    virtual bool init(int heldCount, int useCount, std::string button1Caption, std::string button2Caption);

    void setDelegate(QuestBattleVonuCoinPurchaseLayerDelegate* delegate);
    void onClickButton1AnimationFinished() override;
    void onClickButton2AnimationFinished() override;

private:
    QuestBattleVonuCoinPurchaseLayerDelegate* m_delegate = nullptr;
};

} // namespace velkaris
