/*
 * Shows the bottom bar and turns taps on its buttons into delegate calls. init binds each button
 * by name to a handler; the page handlers share onClickPage, while the menu handler also opens the
 * pop-up menu. This layer is the menu's delegate, so a choice comes back here, is filtered by type
 * and then goes on to the footer's own delegate. Layout and delegate may both be null and are
 * checked before use.
 */
#include "webview/WebViewFooterLayer.h"

#include "api/SingletonUserCache.h"
#include "ui/VelkarisBarUtils.h"
#include "ui/VelkarisLayerUtils.h"
#include "webview/WebViewFooterLayerDelegate.h"
#include "webview/WebViewMenuLayer.h"

namespace velkaris {

WebViewFooterLayer* WebViewFooterLayer::create() { return eng::createObject<WebViewFooterLayer>(); }

WebViewFooterLayer::WebViewFooterLayer() = default;

WebViewFooterLayer::~WebViewFooterLayer() = default;

bool WebViewFooterLayer::init()
{
    if (!corvane::CommonPartsLayer::init()) {
        return false;
    }
    m_layout = VelkarisBarUtils::addFooterLayout(this);
    // A missing layout is no failure: the layer still comes up, without buttons and without
    // storing a height.
    if (m_layout == nullptr) {
        return true;
    }
    SingletonUserCache::getInstance()->setFooterHeight(m_layout->getContentSize().height);

    using Handler = void (WebViewFooterLayer::*)(eng::Ref*, ui::Widget::TouchEventType);
    // Each row pairs a widget name with its handler; a further button needs a row here and a
    // handler of the same signature.
    const struct {
        const char* name;
        Handler handler;
    } buttons[] = {
        {"mypage", &WebViewFooterLayer::onClickMypage}, {"quest", &WebViewFooterLayer::onClickQuest},
        {"gacha", &WebViewFooterLayer::onClickGacha},   {"card", &WebViewFooterLayer::onClickCard},
        {"menu", &WebViewFooterLayer::onClickMenu},
    };
    for (const auto& button : buttons) {
        VelkarisLayerUtils::bindTouch(m_layout, button.name, this, button.handler);
    }
    return true;
}

void WebViewFooterLayer::onEnter() { corvane::CommonPartsLayer::onEnter(); }

void WebViewFooterLayer::onExit() { corvane::CommonPartsLayer::onExit(); }

void WebViewFooterLayer::onClickPage(ui::Widget::TouchEventType type, void (WebViewFooterLayerDelegate::*report)())
{
    // isTapped stands first so that it sees each touch event, and the click sound plays, even when
    // no delegate is set.
    if (VelkarisLayerUtils::isTapped(this, type) && m_delegate != nullptr) {
        (m_delegate->*report)();
    }
}

void WebViewFooterLayer::onClickMypage(eng::Ref*, ui::Widget::TouchEventType type)
{
    onClickPage(type, &WebViewFooterLayerDelegate::onFooterMypage);
}

void WebViewFooterLayer::onClickQuest(eng::Ref*, ui::Widget::TouchEventType type)
{
    onClickPage(type, &WebViewFooterLayerDelegate::onFooterQuest);
}

void WebViewFooterLayer::onClickCard(eng::Ref*, ui::Widget::TouchEventType type)
{
    onClickPage(type, &WebViewFooterLayerDelegate::onFooterCard);
}

void WebViewFooterLayer::onClickGacha(eng::Ref*, ui::Widget::TouchEventType type)
{
    onClickPage(type, &WebViewFooterLayerDelegate::onFooterGacha);
}

void WebViewFooterLayer::onClickMenu(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (!VelkarisLayerUtils::isTapped(this, type)) {
        return;
    }
    // Without a delegate the menu still opens.
    if (m_delegate != nullptr) {
        m_delegate->onFooterMenu();
    }
    // The menu is made once and kept in m_menu; later presses only make it visible again. If
    // creation fails, m_menu stays null and the next press tries again.
    if (m_menu == nullptr) {
        m_menu = WebViewMenuLayer::create();
        if (m_menu == nullptr) {
            return;
        }
        m_menu->setWebViewMenuLayerDelegate(this);
        m_menu->setTag(kMenuTag);
        m_menu->setVisible(true);
        addChild(m_menu);
        return;
    }
    m_menu->setVisible(true);
}

void WebViewFooterLayer::onClickWebViewMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                                  std::string name)
{
    if (m_delegate == nullptr) {
        return;
    }
    // Type 7 with "help" goes on as "help", type 8 with "help" goes on with an empty name, and
    // type 2 is dropped.
    switch (static_cast<int>(type)) {
    case 0:
    case 1:
    case 8:
    case 9:
        m_delegate->onClickWebViewMenuButton(type, "");
        break;
    case 7:
        m_delegate->onClickWebViewMenuButton(type, name);
        break;
    default:
        break;
    }
}

void WebViewFooterLayer::setWebViewFooterLayerDelegate(WebViewFooterLayerDelegate* delegate)
{
    m_delegate = delegate;
}

void WebViewFooterLayer::setFooterVisible(bool visible)
{
    if (m_layout != nullptr) {
        m_layout->setVisible(visible);
    }
}

ui::Widget* WebViewFooterLayer::getLayout() const { return m_layout; }

WebViewMenuLayer* WebViewFooterLayer::getMenu() const { return m_menu; }

} // namespace velkaris
