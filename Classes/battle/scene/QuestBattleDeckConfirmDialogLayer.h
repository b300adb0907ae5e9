#pragma once

#include "battle/scene/QuestBattleTwoBtnDialogLayer.h"

#include <string>

namespace velkaris {

class QuestBattleDeckConfirmDialogLayerDelegate;

// The question whether to go into battle with a deck: its name followed
// by "で出撃してよろしいですか？", from DialogUi_1. It takes every touch while
// it is in the tree and always removes itself when it closes. No screen
// shows it yet.
class QuestBattleDeckConfirmDialogLayer : public QuestBattleTwoBtnDialogLayer {
public:
    static QuestBattleDeckConfirmDialogLayer* create(std::string deckName, std::string button1Caption,
                                                     std::string button2Caption);

    QuestBattleDeckConfirmDialogLayer();
    // Logs "QuestBattleDeckConfirmDialogLayer destructor".
    ~QuestBattleDeckConfirmDialogLayer() override;

    using corvane::CommonBaseLayer::init;
    virtual bool init(std::string deckName, std::string button1Caption, std::string button2Caption);

    void setDelegate(QuestBattleDeckConfirmDialogLayerDelegate* delegate);
    void onClickButton1AnimationFinished() override;
    void onClickButton2AnimationFinished() override;

private:
    QuestBattleDeckConfirmDialogLayerDelegate* m_delegate = nullptr;
};

} // namespace velkaris
