/*
 * Turns a tap on one of the menu's buttons into a load type and a page name for the delegate. Each
 * button handler passes through onClickChoice to removeWindow, which stores the choice, and ends
 * in onMenuCloseAnimationFinished, where the menu is hidden and the delegate called. Load type 0
 * may play a closing animation first; the other types finish at once. The handlers are bound by
 * widget name in init, so they do nothing until the layout has loaded. The menu hides itself but
 * does not remove itself, so the same layer can be shown again.
 */
#include "webview/WebViewMenuLayer.h"

#include "common/ui/CommonAnimationManager.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/base/Logging.h"
#include "platform/ui/LayoutReader.h"
#include "ui/VelkarisLayerUtils.h"
#include "webview/WebViewMenuLayerDelegate.h"

#include "ui/VelkarisSceneFlow.h"

namespace velkaris {

namespace {

using LoadType = WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE;

const char* const kLayoutFile = "ccs/MenuUi_1/MenuUi_1.json";
const char* const kLayoutAnimationFile = "MenuUi_1.json";
const int kTouchPriority = -2;

} // namespace

WebViewMenuLayer* WebViewMenuLayer::create() { return eng::createObject<WebViewMenuLayer>(); }

WebViewMenuLayer::WebViewMenuLayer() = default;

WebViewMenuLayer::~WebViewMenuLayer() = default;

bool WebViewMenuLayer::init()
{
    if (!corvane::CommonPartsLayer::init()) {
        return false;
    }
    eng::Layer* holder = eng::Layer::create();
    addChild(holder);
    m_layout = ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    // A layout that fails to load does not fail init. The layer then exists without buttons,
    // m_layout stays null, and the touch claim below is still made.
    if (m_layout != nullptr) {
        m_layout->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        holder->addChild(m_layout);
        VelkarisLayerUtils::bindMenuButtons(this, VelkarisLayerUtils::childWidget(m_layout, "base"));
    }
    createDebugButton();

    VelkarisLayerUtils::claimTouches(this, kTouchPriority);
    return true;
}

void WebViewMenuLayer::onEnter() { corvane::CommonPartsLayer::onEnter(); }

void WebViewMenuLayer::onExit()
{
    corvane::CommonPartsLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

bool WebViewMenuLayer::onTouchBegan(eng::Touch*, eng::Event*) { return isVisible(); }

void WebViewMenuLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void WebViewMenuLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void WebViewMenuLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

void WebViewMenuLayer::setWebViewMenuLayerDelegate(WebViewMenuLayerDelegate* delegate) { m_delegate = delegate; }

// Load types travel as plain numbers here and are cast once: 0 closes, 1 is the title, 7 a named
// page, 8 the settings. A tap on the item button arrives as 7 with "item", a tap on settings as 8
// with an empty name.
void WebViewMenuLayer::onClickChoice(ui::Widget::TouchEventType type, int loadType, const std::string& name)
{
    if (VelkarisLayerUtils::isTapped(this, type)) {
        removeWindow(static_cast<LoadType>(loadType), name);
    }
}

void WebViewMenuLayer::onClickClose(eng::Ref*, ui::Widget::TouchEventType type) { onClickChoice(type, 0, ""); }

void WebViewMenuLayer::onClickTitle(eng::Ref*, ui::Widget::TouchEventType type) { onClickChoice(type, 1, ""); }

void WebViewMenuLayer::onClickMyInfo(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "info");
}

void WebViewMenuLayer::onClickItem(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "item");
}

void WebViewMenuLayer::onClickPresentBox(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "present");
}

void WebViewMenuLayer::onClickTreasure(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "treasure");
}

void WebViewMenuLayer::onClickBattle(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "battle");
}

void WebViewMenuLayer::onClickFriend(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "friend");
}

void WebViewMenuLayer::onClickLibrary(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "library");
}

void WebViewMenuLayer::onClickAchievement(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "achievement");
}

void WebViewMenuLayer::onClickTrade(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "trade");
}

void WebViewMenuLayer::onClickHelp(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "help");
}

void WebViewMenuLayer::onClickSettings(eng::Ref*, ui::Widget::TouchEventType type) { onClickChoice(type, 8, ""); }

void WebViewMenuLayer::onClickBbs(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "bbs");
}

void WebViewMenuLayer::onClickNews(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "news");
}

void WebViewMenuLayer::onClickCommonMenuButton(eng::Ref*, ui::Widget::TouchEventType type, std::string page)
{
    onClickChoice(type, 7, page);
}

// The choice goes into members first because a closing animation ends after this call has returned
// and its parameters are gone. Choosing the title (1) skips the animation and reports before
// returning; close (0) reports later if the animation starts.
void WebViewMenuLayer::removeWindow(LoadType type, std::string name)
{
    m_loadType = type;
    m_pageName = name;
    if (static_cast<int>(type) == 0) {
        // Reads the members when the animation ends, not when it starts, so it reports what they
        // hold at that moment.
        const auto finished = [this] { onMenuCloseAnimationFinished(m_loadType, m_pageName); };
        // True means the animation has taken over and will call finished itself; going on as well
        // would report the choice twice.
        if (VelkarisLayerUtils::playLayoutAnimation(this, kLayoutAnimationFile, "menuClose", finished)) {
            return;
        }
        // Without its animation the menu would never close.
    }
    onMenuCloseAnimationFinished(type, name);
}

// Hiding comes before the delegate call because the home scene answers by collecting the visible
// nodes again, and the menu should no longer count as one. Without a delegate the menu still
// closes.
void WebViewMenuLayer::onMenuCloseAnimationFinished(LoadType type, std::string name)
{
    setVisible(false);
    if (m_delegate != nullptr) {
        m_delegate->onClickWebViewMenuButton(type, name);
    }
}

void WebViewMenuLayer::createDebugButton() {}

void WebViewMenuLayer::onClickDebug(eng::Ref*)
{
#if VELKARIS_DEVELOPER
    VelkarisSceneFlow::getInstance()->openDeveloperMenu();
#else
    // A release build has no developer menu.
    eng::log("WebViewMenuLayer::onClickDebug DebugTopScene is missing");
#endif
}

// Null until init has run, and afterwards too if the layout could not be loaded.
ui::Widget* WebViewMenuLayer::getLayout() const { return m_layout; }

// The last choice made, kept after the menu has closed; load type 0 before the first one.
LoadType WebViewMenuLayer::getLoadType() const { return m_loadType; }

const std::string& WebViewMenuLayer::getPageName() const { return m_pageName; }

} // namespace velkaris
