/*
 * Covers the screen while a page loads and asks whether to reconnect after a failure. init makes
 * the dialog hidden, with this layer as its delegate; showWebReconnectDialog swaps the spinner for
 * it, and either button reports to the loading delegate and brings the spinner back.
 * m_questionAsked is true from showing the question until it is answered or withdrawn.
 */
#include "webview/WebViewLoadingLayer.h"

#include "common/ui/CommonAnimationManager.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Scene.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"
#include "ui/VelkarisLayerUtils.h"
#include "webview/WebViewLoadingLayerDelegate.h"

namespace velkaris {

WebViewLoadingLayer* WebViewLoadingLayer::create() { return eng::createObject<WebViewLoadingLayer>(); }

eng::Scene* WebViewLoadingLayer::scene()
{
    eng::Scene* scene = eng::Scene::create();
    if (WebViewLoadingLayer* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

WebViewLoadingLayer::WebViewLoadingLayer() = default;

WebViewLoadingLayer::~WebViewLoadingLayer() = default;

bool WebViewLoadingLayer::init()
{
    if (!corvane::CommonBaseLayer::init()) {
        return false;
    }
    m_dialog = VelkarisDialogTwoBtnLayer::create("接続に失敗しました。再接続しますか？", "リトライ", "トップに戻る");
    // Without a dialog the layer still works as a loading cover; showWebReconnectDialog then only
    // hides the spinner.
    if (m_dialog != nullptr) {
        m_dialog->setDelegate(this);
        m_dialog->setVisible(false);
        // The same dialog serves each later question through m_dialog, so closing it has to hide
        // it and not remove it.
        m_dialog->setRemoveOption(VelkarisDialogTwoBtnLayer::REMOVE_OPTION_HIDE);
        addChild(m_dialog);
    }

    VelkarisLayerUtils::claimTouches(this, m_touchPriority);
    return true;
}

void WebViewLoadingLayer::onEnter() { corvane::CommonBaseLayer::onEnter(); }

void WebViewLoadingLayer::onExit()
{
    corvane::CommonBaseLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

bool WebViewLoadingLayer::onTouchBegan(eng::Touch*, eng::Event*)
{
    const eng::Node* spinner = getChildByName(VelkarisLayerUtils::kSpinnerName);
    // The touch is let through only when the layer is hidden and its spinner exists and is hidden
    // too. A visible layer claims touches even with its spinner hidden, and so does a layer that
    // has no spinner yet.
    if (isVisible() || spinner == nullptr || spinner->isVisible()) {
        eng::log("WebViewLoadingLayer::onTouchBegan touch enable");
        return true;
    }
    eng::log("WebViewLoadingLayer::onTouchBegan touch disable");
    return false;
}

void WebViewLoadingLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void WebViewLoadingLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void WebViewLoadingLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

void WebViewLoadingLayer::onStartLoading(int) {}

void WebViewLoadingLayer::onStopLoading() {}

void WebViewLoadingLayer::onVelkarisDialogTwoBtnLeftButton()
{
    // Cleared before the delegate is called, so a hideWebReconnectDialog made from inside that
    // call finds no open question and returns false.
    m_questionAsked = false;
    if (m_delegate != nullptr) {
        m_delegate->onReconnectStart();
    }
    loadingLayerShow(true);
}

void WebViewLoadingLayer::onVelkarisDialogTwoBtnRightButton()
{
    m_questionAsked = false;
    if (m_delegate != nullptr) {
        m_delegate->onReconnectCancelled();
    }
    // Cancelling shows the spinner as well, just as a retry does.
    loadingLayerShow(true);
}

void WebViewLoadingLayer::setDelegate(WebViewLoadingLayerDelegate* delegate) { m_delegate = delegate; }

void WebViewLoadingLayer::loadingLayerShow(bool show)
{
    VelkarisLayerUtils::showSpinner(this, this, show, true, true);
}

void WebViewLoadingLayer::startAnimation()
{
    if (m_delegate != nullptr) {
        m_delegate->onStartLoading();
    }
}

void WebViewLoadingLayer::showWebReconnectDialog(std::string)
{
    // The spinner goes away first, so it does not run behind the question.
    loadingLayerShow(false);
    if (m_dialog != nullptr) {
        m_questionAsked = true;
        m_dialog->showDialog();
    }
}

bool WebViewLoadingLayer::hideWebReconnectDialog()
{
    // The flag is set only where m_dialog is not null, so past this test the dialog can be used
    // without a check. The result tells the caller whether a question was open.
    if (!m_questionAsked) {
        return false;
    }
    m_questionAsked = false;
    m_dialog->hideDialog();
    return true;
}

VelkarisDialogTwoBtnLayer* WebViewLoadingLayer::getDialog() const { return m_dialog; }

} // namespace velkaris
