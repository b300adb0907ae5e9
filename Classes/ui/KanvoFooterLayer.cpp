/*
 * Connects the bottom bar's buttons to their handlers and turns a finished tap into a load type
 * for the screen. Four buttons share onClickLeave, which closes the native screen and then calls
 * the delegate. The menu button opens a pop-up instead, and its choice comes back through
 * onClickKanvoMenuButton and ends in the same two steps. The button handlers check m_enabled
 * first; the menu's answer does not.
 */
#include "ui/KanvoFooterLayer.h"

#include "ui/KanvoFooterLayerDelegate.h"
#include "ui/KanvoMenuLayer.h"
#include "ui/VelkarisBarUtils.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisSceneFlow.h"
#include "platform/engine/base/Logging.h"

namespace velkaris {

namespace {

using LoadType = WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE;
using Handler = void (KanvoFooterLayer::*)(eng::Ref*, ui::Widget::TouchEventType);

// Read twice: init binds each handler by widget name, and setFooterTouchEvent looks the same
// widgets up again. A new row is therefore covered by both, provided its name matches a widget in
// the layout.
const struct {
    const char* name;
    Handler handler;
} kButtons[] = {
    {"mypage", &KanvoFooterLayer::onClickMypage}, {"quest", &KanvoFooterLayer::onClickQuest},
    {"gacha", &KanvoFooterLayer::onClickGacha},   {"card", &KanvoFooterLayer::onClickCard},
    {"menu", &KanvoFooterLayer::onClickMenu},
};

} // namespace

KanvoFooterLayer* KanvoFooterLayer::create()
{
    return eng::createObject<KanvoFooterLayer>();
}

KanvoFooterLayer::KanvoFooterLayer() = default;

KanvoFooterLayer::~KanvoFooterLayer() = default;

// Fails only with the base layer. An unreadable layout still gives a working layer without
// buttons, and m_layout stays null; a single missing button is logged and the others are still
// bound.
bool KanvoFooterLayer::init()
{
    if (!corvane::CommonPartsLayer::init()) {
        return false;
    }
    m_layout = VelkarisBarUtils::addFooterLayout(this);
    if (m_layout == nullptr) {
        eng::log("KanvoFooterLayer::init cannot read %s", VelkarisBarUtils::kFooterLayoutFile);
        return true;
    }
    for (const auto& button : kButtons) {
        if (VelkarisLayerUtils::bindTouch(m_layout, button.name, this, button.handler) == nullptr) {
            eng::log("KanvoFooterLayer::init no button %s", button.name);
        }
    }
    return true;
}

void KanvoFooterLayer::onEnter()
{
    corvane::CommonPartsLayer::onEnter();
}

void KanvoFooterLayer::onExit()
{
    corvane::CommonPartsLayer::onExit();
}

void KanvoFooterLayer::onClickMypage(eng::Ref*, ui::Widget::TouchEventType type)
{
    onClickLeave(type, 2);
}

void KanvoFooterLayer::onClickQuest(eng::Ref*, ui::Widget::TouchEventType type)
{
    onClickLeave(type, 5);
}

void KanvoFooterLayer::onClickCard(eng::Ref*, ui::Widget::TouchEventType type)
{
    onClickLeave(type, 4);
}

void KanvoFooterLayer::onClickGacha(eng::Ref*, ui::Widget::TouchEventType type)
{
    onClickLeave(type, 3);
}

// The flag is tested before isTapped because isTapped also plays the click sound. The menu hides
// itself after a choice but stays a child, so later taps only need to make it visible again.
void KanvoFooterLayer::onClickMenu(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (!m_enabled || !VelkarisLayerUtils::isTapped(this, type)) {
        return;
    }
    if (m_menuLayer != nullptr) {
        m_menuLayer->setVisible(true);
        return;
    }
    m_menuLayer = KanvoMenuLayer::create();
    if (m_menuLayer != nullptr) {
        m_menuLayer->setKanvoMenuLayerDelegate(this);
        m_menuLayer->setVisible(true);
        addChild(m_menuLayer);
    }
}

// Type 0 has to return before the pop, since closing the menu leaves the player on this screen. A
// tap on the menu's item button arrives as 7 and "item": the screen closes, then the delegate gets
// the same pair.
void KanvoFooterLayer::onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                              std::string name)
{
    if (static_cast<int>(type) == 0) {
        return;
    }
    VelkarisSceneFlow::getInstance()->closeNativeScreen();
    if (m_delegate != nullptr) {
        m_delegate->onClickKanvoMenuButton(type, name);
    }
}

// For example, the end of a tap on "quest" comes in with loadType 5; the screen is closed, then
// the delegate receives 5 and an empty name. With no delegate set, the screen still closes.
void KanvoFooterLayer::onClickLeave(ui::Widget::TouchEventType type, int loadType)
{
    if (!m_enabled || !VelkarisLayerUtils::isTapped(this, type)) {
        return;
    }
    VelkarisSceneFlow::getInstance()->closeNativeScreen();
    if (m_delegate != nullptr) {
        m_delegate->onClickKanvoMenuButton(static_cast<LoadType>(loadType), "");
    }
}

void KanvoFooterLayer::setKanvoFooterLayerDelegate(KanvoFooterLayerDelegate* delegate)
{
    m_delegate = delegate;
}

// Acts on the layout, not on the footer itself, so an open menu, which is a sibling of the layout,
// is not hidden with the bar.
void KanvoFooterLayer::setFooterVisible(bool visible)
{
    if (m_layout != nullptr) {
        m_layout->setVisible(visible);
    }
}

void KanvoFooterLayer::setFooterTouchEvent(bool enabled)
{
    for (const auto& button : kButtons) {
        if (ui::Widget* widget = VelkarisLayerUtils::childWidget(m_layout, button.name)) {
            widget->setTouchEnabled(enabled);
        }
    }
}

// Independent of setFooterTouchEvent: a bar switched off through both needs both undone before its
// buttons react.
void KanvoFooterLayer::executeDisabled()
{
    m_enabled = false;
}

void KanvoFooterLayer::executeEnabled()
{
    m_enabled = true;
}

ui::Widget* KanvoFooterLayer::getLayout() const
{
    return m_layout;
}

KanvoMenuLayer* KanvoFooterLayer::getMenuLayer() const
{
    return m_menuLayer;
}

} // namespace velkaris
