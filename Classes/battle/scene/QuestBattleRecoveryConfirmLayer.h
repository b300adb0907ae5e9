#pragma once

#include "battle/scene/QuestBattleTwoBtnDialogLayer.h"

#include <string>

namespace velkaris {

class QuestBattleRecoveryConfirmLayerDelegate;

// The defeat dialog: the player's recovery items in one line (those not for
// the player's own use, then "個（自分用", those for own use, "個）") and two
// buttons, revive and give up. It pops open (0.25 s fade-in and back-out
// scale from 0.7, action tag 500) and, once a button's close has played,
// shrinks away in 0.15 s; the owner hears the button at the start of the
// shrink.
class QuestBattleRecoveryConfirmLayer : public QuestBattleTwoBtnDialogLayer {
public:
    static constexpr int kOpenActionTag = 500;

    // The first three texts are taken and not used.
    static QuestBattleRecoveryConfirmLayer* create(std::string text1, std::string text2, std::string text3,
                                                   int recoveryItemCnt, int recoveryItemForSelfCnt,
                                                   std::string button1Title, std::string button2Title);
    // "3個（自分用2個）" for 5 and 2; the first count is never below 0.
    static std::string getItemNumText(int recoveryItemCnt, int recoveryItemForSelfCnt);

    QuestBattleRecoveryConfirmLayer();
    // Logs "QuestBattleRecoveryConfirmLayer destructor".
    ~QuestBattleRecoveryConfirmLayer() override;

    using corvane::CommonBaseLayer::init;
    virtual bool init(std::string text1, std::string text2, std::string text3, int recoveryItemCnt,
                      int recoveryItemForSelfCnt, std::string button1Title, std::string button2Title);
    // Stops the opening, shrinks for 0.15 s, then hides or removes the dialog.
    void removeDialog() override;

    void setDelegate(QuestBattleRecoveryConfirmLayerDelegate* delegate);
    void onClickButton1AnimationFinished() override;
    void onClickButton2AnimationFinished() override;

private:
    QuestBattleRecoveryConfirmLayerDelegate* m_delegate = nullptr;
};

} // namespace velkaris
