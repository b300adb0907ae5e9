#pragma once

namespace velkaris {

// The recovery item question's answer: "button1" consume, "button2" not.
class QuestBattleItemUseConfirmLayerDelegate {
public:
    virtual void onClickButton1_QuestBattleItemUseConfirmLayer() = 0;
    virtual void onClickButton2_QuestBattleItemUseConfirmLayer() = 0;

protected:
    ~QuestBattleItemUseConfirmLayerDelegate() = default;
};

} // namespace velkaris
