/*
 * Puts a fixed question with two caller-supplied captions on screen and passes the answer to a
 * delegate. The look and the question text go to the base class through initDialog; the two
 * AnimationFinished overrides then take the dialog down and report which button was chosen. The
 * delegate is a plain pointer that starts out null and is set separately after create.
 */
#include "battle/scene/QuestBattleItemUseConfirmLayer.h"

#include "battle/scene/QuestBattleItemUseConfirmLayerDelegate.h"
#include "platform/engine/base/Logging.h"

namespace velkaris {

namespace {

const QuestBattleTwoBtnDialogLayer::Look kLook = {
    "ccs/DialogUi_1",
    "DialogUi_1.json",
    "label",
    "dialog1Open",
    "dialog1Close",
    "QuestBattleItemUseConfirmLayer::onTouchBegan",
    false,
};

} // namespace

QuestBattleItemUseConfirmLayer* QuestBattleItemUseConfirmLayer::create(std::string button1Caption,
                                                                       std::string button2Caption)
{
    return eng::createObject<QuestBattleItemUseConfirmLayer>(button1Caption, button2Caption);
}

QuestBattleItemUseConfirmLayer::QuestBattleItemUseConfirmLayer() = default;

QuestBattleItemUseConfirmLayer::~QuestBattleItemUseConfirmLayer()
{
    eng::log("QuestBattleItemUseConfirmLayer destructor");
}

bool QuestBattleItemUseConfirmLayer::init(std::string button1Caption, std::string button2Caption)
{
    return initDialog(kLook, "本当に消費してよろしいですか？", button1Caption, button2Caption);
}

void QuestBattleItemUseConfirmLayer::setDelegate(QuestBattleItemUseConfirmLayerDelegate* delegate)
{
    m_delegate = delegate;
}

// The dialog is told to go before the delegate hears, so whatever the delegate starts in reply
// comes after that. With no delegate set the dialog still goes.
void QuestBattleItemUseConfirmLayer::onClickButton1AnimationFinished()
{
    removeDialog();
    if (m_delegate != nullptr) {
        m_delegate->onClickButton1_QuestBattleItemUseConfirmLayer();
    }
}

void QuestBattleItemUseConfirmLayer::onClickButton2AnimationFinished()
{
    removeDialog();
    if (m_delegate != nullptr) {
        m_delegate->onClickButton2_QuestBattleItemUseConfirmLayer();
    }
}

} // namespace velkaris
