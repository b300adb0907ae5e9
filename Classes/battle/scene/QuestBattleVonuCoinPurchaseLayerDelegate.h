#pragma once

namespace velkaris {

// The purchase question's answer: "button1" buy, "button2" not.
class QuestBattleVonuCoinPurchaseLayerDelegate {
public:
    virtual void onClickButton1_QuestBattleVonuCoinPurchaseLayer() = 0;
    virtual void onClickButton2_QuestBattleVonuCoinPurchaseLayer() = 0;

protected:
    ~QuestBattleVonuCoinPurchaseLayerDelegate() = default;
};

} // namespace velkaris
