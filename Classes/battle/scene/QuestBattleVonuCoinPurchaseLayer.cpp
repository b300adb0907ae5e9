/*
 * Asks whether to buy with premium currency, adding a look, a sentence and a delegate to the
 * shared two-button dialog. The base handles layout, touches and animations, then calls one of the
 * two finished handlers here, which closes the dialog and passes the answer on.
 */
#include "battle/scene/QuestBattleVonuCoinPurchaseLayer.h"

#include "battle/scene/QuestBattleVonuCoinPurchaseLayerDelegate.h"
#include "platform/engine/base/Logging.h"

namespace velkaris {

namespace {

const QuestBattleTwoBtnDialogLayer::Look kLook = {
    "ccs/DialogUi_1",
    "DialogUi_1.json",
    "label",
    "dialog1Open",
    "dialog1Close",
    "QuestBattleVonuCoinPurchaseLayer::onTouchBegan",
    false,
};

} // namespace

QuestBattleVonuCoinPurchaseLayer* QuestBattleVonuCoinPurchaseLayer::create(int heldCount, int useCount,
                                                                           std::string button1Caption,
                                                                           std::string button2Caption)
{
    return eng::createObject<QuestBattleVonuCoinPurchaseLayer>(heldCount, useCount, button1Caption, button2Caption);
}

QuestBattleVonuCoinPurchaseLayer::QuestBattleVonuCoinPurchaseLayer() = default;

QuestBattleVonuCoinPurchaseLayer::~QuestBattleVonuCoinPurchaseLayer()
{
    eng::log("QuestBattleVonuCoinPurchaseLayer destructor");
}

bool QuestBattleVonuCoinPurchaseLayer::init(int heldCount, int useCount, std::string button1Caption,
                                            std::string button2Caption)
{
    // The price comes first in the sentence although it is the second parameter: heldCount 120 and
    // useCount 50 give a text that starts with 50 and has 120 in the brackets.
    return initDialog(kLook,
                      std::to_string(useCount) + "ヴォヌコインで購入してよろしいですか？ (所持：" +
                          std::to_string(heldCount) + ")",
                      button1Caption, button2Caption);
}

void QuestBattleVonuCoinPurchaseLayer::setDelegate(QuestBattleVonuCoinPurchaseLayerDelegate* delegate)
{
    m_delegate = delegate;
}

void QuestBattleVonuCoinPurchaseLayer::onClickButton1AnimationFinished()
{
    // The dialog closes before the delegate hears of it, so a delegate that opens the next screen
    // does not find the question still up.
    removeDialog();
    if (m_delegate != nullptr) {
        m_delegate->onClickButton1_QuestBattleVonuCoinPurchaseLayer();
    }
}

void QuestBattleVonuCoinPurchaseLayer::onClickButton2AnimationFinished()
{
    removeDialog();
    if (m_delegate != nullptr) {
        m_delegate->onClickButton2_QuestBattleVonuCoinPurchaseLayer();
    }
}

} // namespace velkaris
