/*
 * Asks a question with two buttons and reports the chosen one after the dialog has closed. Both
 * buttons lead to onClickButton, which plays the layout's close animation if it can and then goes
 * through the matching finished method to removeDialog; that fades the dialog out, hides or
 * removes it and calls the delegate. With the hide option the same object can be shown again
 * through showDialog. m_closing and the two action tags keep opening, showing, hiding and closing
 * from working against each other.
 */
#include "ui/VelkarisDialogTwoBtnLayer.h"

#include "common/app/CommonAppManager.h"
#include "common/ui/CommonAnimationManager.h"
#include "ui/VelkarisDialogTwoBtnLayerDelegate.h"
#include "ui/VelkarisLayerUtils.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/EaseBackOut.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace velkaris {

VelkarisDialogTwoBtnLayer* VelkarisDialogTwoBtnLayer::create(std::string text, std::string leftText,
                                                             std::string rightText)
{
    return eng::createObject<VelkarisDialogTwoBtnLayer>(text, leftText, rightText);
}

VelkarisDialogTwoBtnLayer::VelkarisDialogTwoBtnLayer() = default;

VelkarisDialogTwoBtnLayer::~VelkarisDialogTwoBtnLayer() = default;

bool VelkarisDialogTwoBtnLayer::init(std::string text, std::string leftText, std::string rightText)
{
    if (!corvane::CommonBaseLayer::init()) {
        return false;
    }
    ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonFile(getUiJsonFullPath());
    ui::Text* label = root == nullptr ? nullptr : dynamic_cast<ui::Text*>(root->getChildByName("label"));
    ui::Button* left = root == nullptr ? nullptr : dynamic_cast<ui::Button*>(root->getChildByName("button1"));
    ui::Button* right = root == nullptr ? nullptr : dynamic_cast<ui::Button*>(root->getChildByName("button2"));
    // An unreadable layout has made all three pointers null, so this one check covers it as well.
    // m_layout is set only after it, so getLayout gives null when init has failed here.
    if (label == nullptr || left == nullptr || right == nullptr) {
        // Without its buttons the dialog could never be closed.
        eng::log("VelkarisDialogTwoBtnLayer::init unusable layout %s", getUiJsonFullPath().c_str());
        return false;
    }
    m_layout = root;
    VelkarisLayerUtils::addCentredLayout(this, root, m_visibleSize);

    m_text = text;
    label->setString(text);
    left->setTitleText(leftText);
    VelkarisLayerUtils::bindTouch(left, this, &VelkarisDialogTwoBtnLayer::onClickLeftButton);
    right->setTitleText(rightText);
    VelkarisLayerUtils::bindTouch(right, this, &VelkarisDialogTwoBtnLayer::onClickRightButton);

    VelkarisLayerUtils::claimTouches(this, -2);

    // The fade acts on the dialog's own opacity. Cascading on both the dialog and the root passes
    // it on to the widgets, which would otherwise stay opaque.
    root->setCascadeOpacityEnabled(true);
    setCascadeOpacityEnabled(true);
    // The start values of the pop: opacity rises from 0 while the scale goes from 0.7 to 1,
    // overshooting a little before it settles.
    setOpacity(0);
    setScale(0.7f);
    eng::Spawn* pop = eng::Spawn::create(eng::FadeIn::create(0.25f),
                                         eng::EaseBackOut::create(eng::ScaleTo::create(0.25f, 1.0f)), nullptr);
    // Lets removeDialog stop the pop when a button is pressed within its 0.25 s.
    pop->setTag(kOpenActionTag);
    runAction(pop);
    return true;
}

void VelkarisDialogTwoBtnLayer::onEnter()
{
    corvane::CommonBaseLayer::onEnter();
    // A dialog that enters hidden is recorded later, when showDialog makes it visible.
    if (isVisible()) {
        eng::Trace::getInstance()->record("dialog", m_text);
    }
    corvane::CommonAnimationManager::getInstance()->playActionByName(getUiJsonFileName().c_str(), "dialog1Open");
}

void VelkarisDialogTwoBtnLayer::onExit()
{
    corvane::CommonBaseLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

bool VelkarisDialogTwoBtnLayer::onTouchBegan(eng::Touch*, eng::Event*) { return isVisibleInTree(); }

void VelkarisDialogTwoBtnLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void VelkarisDialogTwoBtnLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void VelkarisDialogTwoBtnLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

void VelkarisDialogTwoBtnLayer::removeDialog(BUTTON_TYPE button)
{
    // Also set here for callers that come without a press, so that buttons and hideDialog leave
    // this close alone as well.
    m_closing = true;
    // A pop still running would pull opacity and scale up while the actions below bring them down.
    stopActionByTag(kOpenActionTag);
    setCascadeOpacityEnabled(true);
    // The callback runs after the fade, when this call has long returned, so the button is
    // captured by value.
    eng::CallFunc* closed = eng::CallFunc::create([this, button] {
        // Removing the dialog may drop its last reference.
        retain();
        // Cleared before the delegate is called, so the delegate may already call showDialog or
        // hideDialog on a hidden dialog.
        m_closing = false;
        // A hidden dialog keeps the end state of the close, opacity 0 and scale 0.25, from which
        // showDialog brings it back.
        if (m_removeOption == REMOVE_OPTION_HIDE) {
            setVisible(false);
        } else {
            removeFromParentAndCleanup(true);
        }
        if (m_delegate != nullptr) {
            if (button == BUTTON_TYPE_LEFT) {
                m_delegate->onVelkarisDialogTwoBtnLeftButton();
            } else {
                m_delegate->onVelkarisDialogTwoBtnRightButton();
            }
        }
        release();
    });
    runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeOut::create(0.1f), eng::ScaleTo::create(0.1f, 0.25f), nullptr), closed, nullptr));
}

// The fade and the scaling back to 1 run while a closed dialog is still invisible, so it appears
// in full after 0.15 s instead of fading in. Without the hide option the call does nothing, since
// such a dialog is removed when it closes.
void VelkarisDialogTwoBtnLayer::showDialog()
{
    if (m_removeOption != REMOVE_OPTION_HIDE) {
        return;
    }
    eng::CallFunc* shown = eng::CallFunc::create([this] {
        // Asked again because the option may have changed during the 0.15 s.
        if (m_removeOption == REMOVE_OPTION_HIDE) {
            setVisible(true);
            setOpacity(255);
            // Showing the dialog again does not pass through onEnter, so the trace entry is made
            // here.
            eng::Trace::getInstance()->record("dialog", m_text);
        }
    });
    eng::Action* show = eng::Sequence::create(
        eng::Spawn::create(eng::FadeIn::create(0.15f), eng::ScaleTo::create(0.15f, 1.0f), nullptr), shown, nullptr);
    show->setTag(kShowActionTag);
    runAction(show);
}

void VelkarisDialogTwoBtnLayer::hideDialog()
{
    if (m_closing) {
        return;
    }
    // Without this, a show started less than 0.15 s ago would make the dialog visible again after
    // it was hidden.
    stopActionByTag(kShowActionTag);
    setVisible(false);
}

// The pointer is not owned: the delegate must outlive the dialog or be replaced by null.
void VelkarisDialogTwoBtnLayer::setDelegate(VelkarisDialogTwoBtnLayerDelegate* delegate) { m_delegate = delegate; }

VelkarisDialogTwoBtnLayerDelegate* VelkarisDialogTwoBtnLayer::getDelegate() const { return m_delegate; }

void VelkarisDialogTwoBtnLayer::setRemoveOption(REMOVE_OPTION option) { m_removeOption = option; }

VelkarisDialogTwoBtnLayer::REMOVE_OPTION VelkarisDialogTwoBtnLayer::getRemoveOption() const
{
    return m_removeOption;
}

// The widget belongs to the dialog's node tree, so the pointer must not be used once the dialog is
// gone.
ui::Widget* VelkarisDialogTwoBtnLayer::getLayout() const { return m_layout; }

// Uses the same flag as getUiJsonFileName, so that the loaded layout and the key of its animations
// stay a pair.
std::string VelkarisDialogTwoBtnLayer::getUiJsonFullPath() const
{
    const std::string name = corvane::CommonAppManager::getInstance()->isDialogSimple() ? "DialogUi_3" : "DialogUi_1";
    return "ccs/" + name + "/" + name + ".json";
}

std::string VelkarisDialogTwoBtnLayer::getUiJsonFileName() const
{
    return corvane::CommonAppManager::getInstance()->isDialogSimple() ? "DialogUi_3.json" : "DialogUi_1.json";
}

void VelkarisDialogTwoBtnLayer::onClickLeftButton(eng::Ref*, ui::Widget::TouchEventType type)
{
    onClickButton(type, BUTTON_TYPE_LEFT);
}

void VelkarisDialogTwoBtnLayer::onClickRightButton(eng::Ref*, ui::Widget::TouchEventType type)
{
    onClickButton(type, BUTTON_TYPE_RIGHT);
}

void VelkarisDialogTwoBtnLayer::onClickLeftAnimationFinished() { removeDialog(BUTTON_TYPE_LEFT); }

void VelkarisDialogTwoBtnLayer::onClickRightAnimationFinished() { removeDialog(BUTTON_TYPE_RIGHT); }

// A tap on the left button, for example, sets m_closing, plays "dialog1Close", calls
// onClickLeftAnimationFinished and so removeDialog(BUTTON_TYPE_LEFT), and 0.1 s later the delegate
// hears of the left button.
void VelkarisDialogTwoBtnLayer::onClickButton(ui::Widget::TouchEventType type, BUTTON_TYPE button)
{
    // One answer per dialog shown: presses during the close do nothing.
    if ((m_closing && type == ui::Widget::TouchEventType::ENDED) || !VelkarisLayerUtils::isTapped(this, type)) {
        return;
    }
    // Set before the animation starts, so that it already holds whether finished runs later or at
    // once.
    m_closing = true;
    const std::function<void()> finished = [this, button] {
        button == BUTTON_TYPE_LEFT ? onClickLeftAnimationFinished() : onClickRightAnimationFinished();
    };
    // When no animation plays, the close goes on directly; either way the fade in removeDialog
    // comes after this step.
    if (!VelkarisLayerUtils::playLayoutAnimation(this, getUiJsonFileName(), "dialog1Close", finished)) {
        finished();
    }
}

} // namespace velkaris
