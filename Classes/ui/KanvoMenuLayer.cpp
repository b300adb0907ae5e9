/*
 * Runs the pop-up menu: each button handler turns its tap into a load type and a page name, and
 * removeWindow closes the menu and reports them. Most handlers arrive there through onClickChoice,
 * the page buttons by way of onClickCommonMenuButton with type 7; settings has its own path with a
 * short tap guard. Closing without a choice may play an animation first, and m_loadType and
 * m_pageName hold the choice until it ends. The layer is hidden, not removed, so its state must be
 * ready for the next showing.
 */
#include "ui/KanvoMenuLayer.h"

#include "common/ui/CommonAnimationManager.h"
#include "ui/KanvoMenuLayerDelegate.h"
#include "ui/VelkarisLayerUtils.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/ui/LayoutReader.h"

#include <functional>

namespace velkaris {

namespace {

using LoadType = WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE;

const char* const kLayoutFile = "ccs/MenuUi_1/MenuUi_1.json";
const char* const kLayoutFileName = "MenuUi_1.json";
// Seconds between an event on the settings button and the reset of its tap flag.
const float kSettingsTapGuard = 0.15f;

} // namespace

KanvoMenuLayer* KanvoMenuLayer::create()
{
    return eng::createObject<KanvoMenuLayer>();
}

KanvoMenuLayer::KanvoMenuLayer()
{
    eng::log("KanvoMenuLayer constructor");
}

KanvoMenuLayer::~KanvoMenuLayer()
{
    eng::log("KanvoMenuLayer destructor");
}

void KanvoMenuLayer::onClickClose_VelkarisSettingLayer() {}

// An unreadable layout or a missing button is logged and init still succeeds; bindMenuButtons
// returns the names it could not bind under "base".
bool KanvoMenuLayer::init()
{
    if (!corvane::CommonPartsLayer::init()) {
        return false;
    }
    eng::Layer* plain = eng::Layer::create();
    addChild(plain);
    m_layout = ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    if (m_layout != nullptr) {
        m_layout->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        plain->addChild(m_layout);
        const eng::Node* base = VelkarisLayerUtils::childWidget(m_layout, "base");
        for (const char* name : VelkarisLayerUtils::bindMenuButtons(this, base)) {
            eng::log("KanvoMenuLayer::init no button %s", name);
        }
    } else {
        eng::log("KanvoMenuLayer::init cannot read %s", kLayoutFile);
    }

    // The layer's listener stays registered while the menu is hidden, which is why onTouchBegan
    // has to check visibility itself.
    VelkarisLayerUtils::claimTouches(this, -1);
    m_continueTapFlag = false;
    return true;
}

void KanvoMenuLayer::onEnter()
{
    corvane::CommonPartsLayer::onEnter();
}

// releaseActions works on the shared animation manager, not on this layer alone, so it also
// concerns animations that other layers have loaded there.
void KanvoMenuLayer::onExit()
{
    corvane::CommonPartsLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

// Returning false while the menu or a parent is hidden lets the touch go on to the screen below; a
// constant true would block the screen after the menu's first use.
bool KanvoMenuLayer::onTouchBegan(eng::Touch*, eng::Event*)
{
    eng::log("KanvoMenuLayer::onTouchBegan.");
    return isVisibleInTree();
}

void KanvoMenuLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void KanvoMenuLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void KanvoMenuLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

void KanvoMenuLayer::setKanvoMenuLayerDelegate(KanvoMenuLayerDelegate* delegate)
{
    m_delegate = delegate;
}

void KanvoMenuLayer::onClickClose(eng::Ref*, ui::Widget::TouchEventType type)
{
    onClickChoice(type, 0, "");
}

void KanvoMenuLayer::onClickTitle(eng::Ref*, ui::Widget::TouchEventType type)
{
    onClickChoice(type, 1, "");
}

void KanvoMenuLayer::onClickMyInfo(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "info");
}

void KanvoMenuLayer::onClickItem(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "item");
}

void KanvoMenuLayer::onClickPresentBox(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "present");
}

void KanvoMenuLayer::onClickTreasure(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "treasure");
}

void KanvoMenuLayer::onClickBattle(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "battle");
}

void KanvoMenuLayer::onClickFriend(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "friend");
}

void KanvoMenuLayer::onClickLibrary(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "library");
}

void KanvoMenuLayer::onClickAchievement(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "achievement");
}

void KanvoMenuLayer::onClickTrade(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "trade");
}

void KanvoMenuLayer::onClickHelp(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "help");
}

// Each event that passes the guard queues a reset, began as well as ended, and the flag is set
// only by a finished tap. With began at 0 s and ended at 0.10 s, the first reset clears the flag
// at 0.15 s, so the button is blocked for 0.05 s; the second reset at 0.25 s then finds it already
// clear.
void KanvoMenuLayer::onClickSettings(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (m_continueTapFlag || m_closing) {
        return;
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(kSettingsTapGuard),
                                    eng::CallFunc::create([this] { continueTapFlagReset(); }), nullptr));
    if (VelkarisLayerUtils::isTapped(this, type)) {
        m_continueTapFlag = true;
        removeWindow(WEBVIEW_LOAD_SETTING, "");
    }
}

void KanvoMenuLayer::onClickBbs(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "bbs");
}

void KanvoMenuLayer::onClickNews(eng::Ref* sender, ui::Widget::TouchEventType type)
{
    onClickCommonMenuButton(sender, type, "news");
}

// A tap on the item button, for example, becomes type 7 with "item", and the delegate gets that
// pair unchanged.
void KanvoMenuLayer::onClickCommonMenuButton(eng::Ref*, ui::Widget::TouchEventType type, std::string name)
{
    onClickChoice(type, 7, name);
}

// m_closing is tested before isTapped, so a button pressed during the closing animation stays
// silent as well as without effect.
void KanvoMenuLayer::onClickChoice(ui::Widget::TouchEventType type, int loadType, const std::string& name)
{
    if (!m_closing && VelkarisLayerUtils::isTapped(this, type)) {
        removeWindow(static_cast<LoadType>(loadType), name);
    }
}

// The choice is stored first because the animation's callback captures only this and reads it from
// the members. While m_closing is set the buttons cannot replace it.
void KanvoMenuLayer::removeWindow(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type, std::string name)
{
    m_loadType = type;
    m_pageName = name;
    if (static_cast<int>(type) == 0) {
        // Clears m_closing before reporting, so the menu accepts taps again when the footer next
        // shows it.
        const auto finished = [this] {
            m_closing = false;
            onMenuCloseAnimationFinished(m_loadType, m_pageName);
        };
        // A false result means no animation is running and the callback will not come; control
        // then falls through and the close is reported at once, as for the other types.
        if (VelkarisLayerUtils::playLayoutAnimation(this, kLayoutFileName, "menuClose", finished)) {
            m_closing = true;
            return;
        }
    }
    onMenuCloseAnimationFinished(type, name);
}

// Hides before calling the delegate, because the footer may close the whole screen during that
// call. For type 0 the hiding is the full effect, since the footer ignores that type.
void KanvoMenuLayer::onMenuCloseAnimationFinished(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                                  std::string name)
{
    setVisible(false);
    if (m_delegate != nullptr) {
        m_delegate->onClickKanvoMenuButton(type, name);
    }
}

void KanvoMenuLayer::continueTapFlagReset()
{
    m_continueTapFlag = false;
}

ui::Widget* KanvoMenuLayer::getLayout() const
{
    return m_layout;
}

} // namespace velkaris
