#pragma once

#include "battle/scene/QuestBattleTwoBtnDialogLayer.h"

#include <string>

namespace velkaris {

class QuestBattleItemUseConfirmLayerDelegate;

// The question whether to spend a recovery item to continue the battle
// ("本当に消費してよろしいですか？"), from DialogUi_1. While shown it takes every
// touch; hidden by remove option 1 it lets them through.
class QuestBattleItemUseConfirmLayer : public QuestBattleTwoBtnDialogLayer {
public:
    static QuestBattleItemUseConfirmLayer* create(std::string button1Caption, std::string button2Caption);

    QuestBattleItemUseConfirmLayer();
    // Logs "QuestBattleItemUseConfirmLayer destructor".
    ~QuestBattleItemUseConfirmLayer() override;

    using corvane::CommonBaseLayer::init;
    virtual bool init(std::string button1Caption, std::string button2Caption);

    void setDelegate(QuestBattleItemUseConfirmLayerDelegate* delegate);
    void onClickButton1AnimationFinished() override;
    void onClickButton2AnimationFinished() override;

private:
    QuestBattleItemUseConfirmLayerDelegate* m_delegate = nullptr;
};

} // namespace velkaris
