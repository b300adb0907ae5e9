#pragma once

namespace velkaris {

// The defeat dialog's answer: "button1" (revive) or "button2" (give up).
class QuestBattleRecoveryConfirmLayerDelegate {
public:
    virtual void onClickButton1_QuestBattleRecoveryConfirmLayer() = 0;
    virtual void onClickButton2_QuestBattleRecoveryConfirmLayer() = 0;

protected:
    ~QuestBattleRecoveryConfirmLayerDelegate() = default;
};

} // namespace velkaris
