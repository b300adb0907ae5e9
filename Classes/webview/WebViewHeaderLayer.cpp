/*
 * Shows the top bar, reports its two buttons to the delegate and refreshes the player's values
 * from the server. A reload runs in steps, each handing over the next as a callback: reload starts
 * the request, updateDownloadSetting polls it, and didFinishedDownloadSetting takes the answer
 * into m_response and redraws. HeaderDataSetting draws from m_response, which is null until a
 * first answer.
 */
#include "webview/WebViewHeaderLayer.h"

#include "api/SingletonUserCache.h"
#include "api/requests/HttpJsonUserGetHeader.h"
#include "ui/VelkarisBarUtils.h"
#include "ui/VelkarisLayerUtils.h"
#include "webview/WebViewHeaderLayerDelegate.h"

namespace velkaris {

WebViewHeaderLayer* WebViewHeaderLayer::create() { return eng::createObject<WebViewHeaderLayer>(); }

WebViewHeaderLayer::WebViewHeaderLayer() = default;

// Defined here because m_response deletes a type that the header only forward-declares, and that
// needs the full definition.
WebViewHeaderLayer::~WebViewHeaderLayer() = default;

bool WebViewHeaderLayer::init()
{
    if (!corvane::CommonPartsLayer::init()) {
        return false;
    }
    m_layout = VelkarisBarUtils::addHeaderLayout(this, m_winSize.height);
    if (m_layout != nullptr) {
        SingletonUserCache::getInstance()->setHeaderHeight(m_layout->getContentSize().height);
        VelkarisLayerUtils::bindTouch(m_layout, "back", this, &WebViewHeaderLayer::onClickBack);
        VelkarisLayerUtils::bindTouch(m_layout, "reload", this, &WebViewHeaderLayer::onClickReload);
    }

    // With no answer held, the next call draws the cached values, so the bar is filled while the
    // request started by reload is still running.
    m_response.reset();
    HeaderDataSetting();
    reload();
    return true;
}

void WebViewHeaderLayer::onEnter() { corvane::CommonPartsLayer::onEnter(); }

void WebViewHeaderLayer::onExit() { corvane::CommonPartsLayer::onExit(); }

void WebViewHeaderLayer::onClickBack(eng::Ref*, ui::Widget::TouchEventType type)
{
    // isTapped comes first, so the touch is handled even when no delegate is set.
    if (VelkarisLayerUtils::isTapped(this, type) && m_delegate != nullptr) {
        m_delegate->onHeaderBack(m_backTag);
    }
}

void WebViewHeaderLayer::onClickReload(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (VelkarisLayerUtils::isTapped(this, type) && m_delegate != nullptr) {
        m_delegate->onHeaderReload();
    }
}

void WebViewHeaderLayer::setWebViewHeaderLayerDelegate(WebViewHeaderLayerDelegate* delegate)
{
    m_delegate = delegate;
}

void WebViewHeaderLayer::reload()
{
    // The callback captures this, so it must not run after the layer is gone; the same holds for
    // the next step.
    VelkarisBarUtils::startHeaderRequest(this, [this](float dt) { updateDownloadSetting(dt); });
}

void WebViewHeaderLayer::updateDownloadSetting(float)
{
    VelkarisBarUtils::pollHeaderRequest(this, [this](float dt) { didFinishedDownloadSetting(dt); });
}

void WebViewHeaderLayer::didFinishedDownloadSetting(float)
{
    // When no answer is taken, the bar is not redrawn and keeps the values it shows.
    if (VelkarisBarUtils::takeHeaderAnswer(m_response)) {
        HeaderDataSetting();
    }
}

// The pointer is only lent for the call; m_response keeps ownership.
void WebViewHeaderLayer::HeaderDataSetting() { VelkarisBarUtils::showHeaderValues(this, m_layout, m_response.get()); }

void WebViewHeaderLayer::setHeaderVisible(bool visible)
{
    if (m_layout != nullptr) {
        m_layout->setVisible(visible);
    }
}

void WebViewHeaderLayer::setChildVisible(const char* name, bool visible)
{
    // A name without a widget is ignored.
    if (ui::Widget* child = VelkarisLayerUtils::childWidget(m_layout, name)) {
        child->setVisible(visible);
    }
}

void WebViewHeaderLayer::showHeaderBackButton() { setChildVisible("back", true); }

void WebViewHeaderLayer::hideHeaderBackButton() { setChildVisible("back", false); }

void WebViewHeaderLayer::showHeaderReloadButton() { setChildVisible("reload", true); }

void WebViewHeaderLayer::hideHeaderReloadButton() { setChildVisible("reload", false); }

ui::Widget* WebViewHeaderLayer::getLayout() const { return m_layout; }

} // namespace velkaris
