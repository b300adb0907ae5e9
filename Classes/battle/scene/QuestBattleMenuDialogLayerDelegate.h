#pragma once

namespace velkaris {

// What the battle menu tells its owner once it has closed, by the button
// released: 1 "button1", 3 "close" (2 is bound to no widget).
class QuestBattleMenuDialogLayerDelegate {
public:
    virtual void onClickButton1_QuestBattleMenuDialogLayer() = 0;
    virtual void onClickButton2_QuestBattleMenuDialogLayer() = 0;
    virtual void onClickButton3_QuestBattleMenuDialogLayer() = 0;

protected:
    ~QuestBattleMenuDialogLayerDelegate() = default;
};

} // namespace velkaris
