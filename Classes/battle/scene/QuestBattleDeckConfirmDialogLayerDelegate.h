#pragma once

namespace velkaris {

// The deck question's answer: "button1" or "button2".
class QuestBattleDeckConfirmDialogLayerDelegate {
public:
    virtual void onClickButton1_QuestBattleDeckConfirmDialogLayer() = 0;
    virtual void onClickButton2_QuestBattleDeckConfirmDialogLayer() = 0;

protected:
    ~QuestBattleDeckConfirmDialogLayerDelegate() = default;
};

} // namespace velkaris
