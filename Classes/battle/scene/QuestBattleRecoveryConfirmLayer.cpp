/*
 * Fills the two-button base dialog with a line of item counts and gives it its own opening and
 * closing animation. init passes look, text and titles to initDialog and then starts the pop. When
 * a button's close has played, the matching handler starts removeDialog and then tells the
 * delegate; the base's own removal runs only at the end of the shrink.
 */
#include "battle/scene/QuestBattleRecoveryConfirmLayer.h"

#include "battle/scene/QuestBattleRecoveryConfirmLayerDelegate.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/EaseBackOut.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/Logging.h"

#include <algorithm>

namespace velkaris {

namespace {

const QuestBattleTwoBtnDialogLayer::Look kLook = {
    "ccs/LoserDialogUi_1",
    "LoserDialogUi_1.json",
    "item_num",
    "loserDialogOpen",
    "loserDialogClose",
    "QuestBattleRecoveryConfirmLayer::onTouchBegan",
    false,
};

} // namespace

QuestBattleRecoveryConfirmLayer*
QuestBattleRecoveryConfirmLayer::create(std::string text1, std::string text2, std::string text3, int recoveryItemCnt,
                                        int recoveryItemForSelfCnt, std::string button1Title, std::string button2Title)
{
    return eng::createObject<QuestBattleRecoveryConfirmLayer>(text1, text2, text3, recoveryItemCnt,
                                                              recoveryItemForSelfCnt, button1Title, button2Title);
}

std::string QuestBattleRecoveryConfirmLayer::getItemNumText(int recoveryItemCnt, int recoveryItemForSelfCnt)
{
    // Widened before the subtraction, so that extreme counts cannot overflow an int. With 2 items
    // held and 5 for own use the difference of -3 is raised to 0, and the text reads "0個（自分用5個）".
    const long long others = std::max(0LL, static_cast<long long>(recoveryItemCnt) - recoveryItemForSelfCnt);
    return std::to_string(others) + "個（自分用" + std::to_string(recoveryItemForSelfCnt) + "個）";
}

QuestBattleRecoveryConfirmLayer::QuestBattleRecoveryConfirmLayer() = default;

QuestBattleRecoveryConfirmLayer::~QuestBattleRecoveryConfirmLayer()
{
    eng::log("QuestBattleRecoveryConfirmLayer destructor");
}

bool QuestBattleRecoveryConfirmLayer::init(std::string, std::string, std::string, int recoveryItemCnt,
                                           int recoveryItemForSelfCnt, std::string button1Title,
                                           std::string button2Title)
{
    // Has to succeed first, because the lines below use the layout through getLayout.
    if (!initDialog(kLook, getItemNumText(recoveryItemCnt, recoveryItemForSelfCnt), button1Title, button2Title)) {
        return false;
    }
    getLayout()->setCascadeOpacityEnabled(true);
    setCascadeOpacityEnabled(true);
    // The start values of the pop: the fade rises from 0 and the scale grows from 0.7,
    // overshooting 1.0 slightly before it settles.
    setOpacity(0);
    setScale(0.7f);
    eng::Spawn* pop = eng::Spawn::create(eng::FadeIn::create(0.25f),
                                         eng::EaseBackOut::create(eng::ScaleTo::create(0.25f, 1.0f)), nullptr);
    pop->setTag(kOpenActionTag);
    runAction(pop);
    return true;
}

void QuestBattleRecoveryConfirmLayer::removeDialog()
{
    // Otherwise an opening still running would work against the shrink.
    stopActionByTag(kOpenActionTag);
    setCascadeOpacityEnabled(true);
    // The base call is qualified because a plain removeDialog() would come back to this override
    // and start the shrink again without end.
    eng::CallFunc* gone = eng::CallFunc::create([this] { QuestBattleTwoBtnDialogLayer::removeDialog(); });
    runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeOut::create(0.15f), eng::ScaleTo::create(0.15f, 0.25f), nullptr), gone, nullptr));
}

void QuestBattleRecoveryConfirmLayer::setDelegate(QuestBattleRecoveryConfirmLayerDelegate* delegate)
{
    m_delegate = delegate;
}

void QuestBattleRecoveryConfirmLayer::onClickButton1AnimationFinished()
{
    // This only starts the 0.15 s animation, so the dialog is still there when m_delegate is read
    // next.
    removeDialog();
    if (m_delegate != nullptr) {
        m_delegate->onClickButton1_QuestBattleRecoveryConfirmLayer();
    }
}

void QuestBattleRecoveryConfirmLayer::onClickButton2AnimationFinished()
{
    removeDialog();
    if (m_delegate != nullptr) {
        m_delegate->onClickButton2_QuestBattleRecoveryConfirmLayer();
    }
}

} // namespace velkaris
