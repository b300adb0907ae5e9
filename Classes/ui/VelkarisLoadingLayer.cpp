/*
 * Hands a request to the delegate, covers the screen while it runs, and turns a failure code into
 * a dialog whose answer goes back to the delegate or ends the application. Control leaves through
 * startAnimation and comes back through removeLoadingWindow or showReconnectDialog. m_oneBtnAction
 * and m_forceUpdateUrl are set before a one-button dialog opens and decide what its button does.
 * The delegate is borrowed and has to be set before startAnimation, which otherwise sends nothing.
 */
#include "ui/VelkarisLoadingLayer.h"

#include "common/http/CommonBaseHttp.h"
#include "common/native/CommonBrowserManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonAnimationManager.h"
#include "common/util/StringUtils.h"
#include "ui/VelkarisDialogOneBtnLayer.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisLoadingLayerDelegate.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/base/Logging.h"

#include <string>

namespace velkaris {

namespace {

// What the one-button dialog's button does.
const int kOneBtnActionForceUpdate = 1;
// The button handler tests only for the force update value, so this one ends the application just
// as 0 would.
const int kOneBtnActionEnd = 2;

} // namespace

VelkarisLoadingLayer* VelkarisLoadingLayer::create(int requestType)
{
    return eng::createObject<VelkarisLoadingLayer>(requestType);
}

VelkarisLoadingLayer::VelkarisLoadingLayer() = default;

VelkarisLoadingLayer::~VelkarisLoadingLayer() { eng::log("VelkarisLoadingLayer destructor"); }

bool VelkarisLoadingLayer::init(int requestType)
{
    if (!corvane::CommonBaseLayer::init()) {
        return false;
    }
    m_requestType = requestType;
    m_dialogOneBtnLayer = nullptr;
    m_dialogTwoBtnLayer = nullptr;

    VelkarisLayerUtils::claimTouches(this, -1);
    return true;
}

void VelkarisLoadingLayer::onEnter() { corvane::CommonBaseLayer::onEnter(); }

void VelkarisLoadingLayer::onExit()
{
    corvane::CommonBaseLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

void VelkarisLoadingLayer::setVisible(bool visible)
{
    corvane::CommonBaseLayer::setVisible(visible);
    if (eng::Node* spinner = getChildByName(VelkarisLayerUtils::kSpinnerName)) {
        // Both flags must hold: showing the layer again does not bring back a spinner that
        // loadingLayerShow(false, ...) turned off.
        spinner->setVisible(visible && m_spinnerShown);
    }
}

bool VelkarisLoadingLayer::onTouchBegan(eng::Touch*, eng::Event*)
{
    eng::log("VelkarisLoadingLayer::onTouchBegan");
    // Asked anew for each touch, since the listener stays registered while the layer is hidden;
    // false lets the touch go on to the listeners asked later.
    return isVisibleInTree();
}

void VelkarisLoadingLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void VelkarisLoadingLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void VelkarisLoadingLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

void VelkarisLoadingLayer::startAnimation()
{
    if (m_delegate != nullptr) {
        m_delegate->onStartLoading(m_requestType);
    }
}

void VelkarisLoadingLayer::removeLoadingWindow()
{
    if (m_removeOption == REMOVE_OPTION_HIDE) {
        setVisible(false);
    } else {
        // The parent's reference goes here, so the layer may be freed by this call unless someone
        // else retains it. No member may be used afterwards.
        removeFromParentAndCleanup(true);
    }
}

void VelkarisLoadingLayer::loadingLayerShow(bool show, bool)
{
    m_spinnerShown = show;
    // On a hidden layer the spinner is created invisible; m_spinnerShown remembers the wish, and
    // setVisible(true) reveals it later.
    VelkarisLayerUtils::showSpinner(this, this, show, isVisible(), m_showLoadingBg);
}

void VelkarisLoadingLayer::showReconnectDialog(int statusCode)
{
    if (statusCode == 412) {
        // Copied into a member because the address is needed only when the button is pressed, long
        // after this call has returned.
        m_forceUpdateUrl = corvane::SingletonCommonCache::getInstance()->getForceUpdateUrl();
        m_oneBtnAction = kOneBtnActionForceUpdate;
        addOneBtnDialog("バージョンアップが必要です(ErrorCode:" + std::to_string(statusCode) + ")", "バージョンアップ",
                        false);
    } else if (statusCode == 503) {
        m_forceUpdateUrl.clear();
        m_oneBtnAction = kOneBtnActionEnd;
        addOneBtnDialog("ただいまメンテナンス中です(ErrorCode:" + std::to_string(statusCode) + ")", "終了", false);
    } else {
        // Drops an address left by an earlier 412, so that it cannot outlive the failure it
        // belonged to.
        m_forceUpdateUrl.clear();
        m_oneBtnAction = 0;
        VelkarisDialogTwoBtnLayer* dialog = VelkarisDialogTwoBtnLayer::create("接続に失敗しました。再接続しますか？", "はい", "いいえ");
        if (dialog != nullptr) {
            m_dialogTwoBtnLayer = dialog;
            dialog->setDelegate(this);
            dialog->setVisible(true);
            addChild(dialog);
        }
    }
    // Also resets m_spinnerShown, so a retry runs without the spinner unless
    // loadingLayerShow(true, ...) is called again.
    loadingLayerShow(false, true);
}

void VelkarisLoadingLayer::addOneBtnDialog(const std::string& text, const std::string& buttonText, bool hideOnClose)
{
    VelkarisDialogOneBtnLayer* dialog = VelkarisDialogOneBtnLayer::create(text, buttonText);
    if (dialog == nullptr) {
        return;
    }
    m_dialogOneBtnLayer = dialog;
    dialog->setDelegate(this);
    dialog->setVisible(true);
    if (hideOnClose) {
        dialog->setRemoveOption(VelkarisDialogOneBtnLayer::REMOVE_OPTION_HIDE);
    }
    addChild(dialog);
}

void VelkarisLoadingLayer::onVelkarisDialogOneBtnLeftButton()
{
    // The dialog that answered has removed itself.
    m_dialogOneBtnLayer = nullptr;
    if (m_oneBtnAction != kOneBtnActionForceUpdate) {
        eng::Director::getInstance()->end();
        return;
    }
    // An address that is not a web address is only logged, as an excerpt; the closing dialog
    // follows in both cases.
    if (corvane::CommonBaseHttp::isWebUrl(m_forceUpdateUrl)) {
        corvane::CommonBrowserManager::getInstance()->launchUrl(m_forceUpdateUrl.c_str());
    } else {
        eng::log("VelkarisLoadingLayer force update address refused: %s",
                 corvane::StringUtils::getLogExcerpt(m_forceUpdateUrl).c_str());
    }
    m_forceUpdateUrl.clear();
    // After a 412 the button is pressed twice: the first press comes through here and opens the
    // closing dialog, the second finds this value and ends the application.
    m_oneBtnAction = kOneBtnActionEnd;
    addOneBtnDialog("アプリケーションを終了します", "終了", true);
}

void VelkarisLoadingLayer::onVelkarisDialogTwoBtnLeftButton()
{
    // Cleared before the delegate is told: a retry that fails at once may store a new dialog here,
    // and clearing afterwards would lose it.
    m_dialogTwoBtnLayer = nullptr;
    if (m_delegate != nullptr) {
        m_delegate->onReconnectStart(m_requestType);
    }
}

void VelkarisLoadingLayer::onVelkarisDialogTwoBtnRightButton()
{
    m_dialogTwoBtnLayer = nullptr;
    // The screen may drop its last hold on this layer in its handler.
    retain();
    if (m_delegate != nullptr) {
        m_delegate->onReconnectCancelled(m_requestType);
    }
    // Runs after the delegate has heard the answer, and follows the remove option: the layer is
    // hidden or leaves the screen.
    removeLoadingWindow();
    // Must stay last, as it may free the layer.
    release();
}

void VelkarisLoadingLayer::onStartLoading(int) {}

void VelkarisLoadingLayer::onStopLoading() {}

void VelkarisLoadingLayer::setDelegate(VelkarisLoadingLayerDelegate* delegate) { m_delegate = delegate; }

VelkarisLoadingLayerDelegate* VelkarisLoadingLayer::getDelegate() const { return m_delegate; }

void VelkarisLoadingLayer::setRemoveOption(REMOVE_OPTION option) { m_removeOption = option; }

VelkarisLoadingLayer::REMOVE_OPTION VelkarisLoadingLayer::getRemoveOption() const { return m_removeOption; }

void VelkarisLoadingLayer::setShowLoadingBg(bool show) { m_showLoadingBg = show; }

bool VelkarisLoadingLayer::getShowLoadingBg() const { return m_showLoadingBg; }

int VelkarisLoadingLayer::getRequestType() const { return m_requestType; }

// Null until a dialog is shown and again once it is answered, except after the force update
// button, whose handler stores the closing dialog.
VelkarisDialogOneBtnLayer* VelkarisLoadingLayer::getDialogOneBtnLayer() const { return m_dialogOneBtnLayer; }

VelkarisDialogTwoBtnLayer* VelkarisLoadingLayer::getDialogTwoBtnLayer() const { return m_dialogTwoBtnLayer; }

} // namespace velkaris
