/*
 * Asks whether to set out with the named deck, leaving layout and button handling to the
 * two-button base dialog and passing the answer on to a delegate.
 */
#include "battle/scene/QuestBattleDeckConfirmDialogLayer.h"

#include "battle/scene/QuestBattleDeckConfirmDialogLayerDelegate.h"
#include "platform/engine/base/Logging.h"

namespace velkaris {

namespace {

const QuestBattleTwoBtnDialogLayer::Look kLook = {
    "ccs/DialogUi_1",
    "DialogUi_1.json",
    "label",
    "dialog1Open",
    "dialog1Close",
    "QuestBattleDeckConfirmDialogLayer::onTouchBegan",
    true,
};

} // namespace

QuestBattleDeckConfirmDialogLayer*
QuestBattleDeckConfirmDialogLayer::create(std::string deckName, std::string button1Caption, std::string button2Caption)
{
    return eng::createObject<QuestBattleDeckConfirmDialogLayer>(deckName, button1Caption, button2Caption);
}

QuestBattleDeckConfirmDialogLayer::QuestBattleDeckConfirmDialogLayer() = default;

QuestBattleDeckConfirmDialogLayer::~QuestBattleDeckConfirmDialogLayer()
{
    eng::log("QuestBattleDeckConfirmDialogLayer destructor");
}

bool QuestBattleDeckConfirmDialogLayer::init(std::string deckName, std::string button1Caption,
                                             std::string button2Caption)
{
    // The deck name goes directly in front of the fixed text, with no space or quotes, so any
    // decoration has to be part of the name passed in.
    return initDialog(kLook, deckName + "で出撃してよろしいですか？", button1Caption, button2Caption);
}

void QuestBattleDeckConfirmDialogLayer::setDelegate(QuestBattleDeckConfirmDialogLayerDelegate* delegate)
{
    // The delegate is not owned. It must outlive the dialog or be reset to null, in which case the
    // dialog still closes but reports no answer.
    m_delegate = delegate;
}

void QuestBattleDeckConfirmDialogLayer::onClickButton1AnimationFinished()
{
    // The dialog is removed before the delegate hears of the answer, so the delegate can put up
    // something else without this dialog in its way.
    removeDialog();
    if (m_delegate != nullptr) {
        m_delegate->onClickButton1_QuestBattleDeckConfirmDialogLayer();
    }
}

void QuestBattleDeckConfirmDialogLayer::onClickButton2AnimationFinished()
{
    removeDialog();
    if (m_delegate != nullptr) {
        m_delegate->onClickButton2_QuestBattleDeckConfirmDialogLayer();
    }
}

} // namespace velkaris
