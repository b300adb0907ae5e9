/*
 * Shows a modal message with one button and tells its delegate after closing. init finds the
 * widgets, binds the button and claims touches; a tap then runs from onClickLeftButton, through
 * the close animation if one plays, to onClickLeftAnimationFinished, which calls removeDialog and
 * then the delegate. The remove option decides whether the closed dialog stays hidden in the tree
 * or leaves it.
 */
#include "ui/VelkarisDialogOneBtnLayer.h"

#include "common/app/CommonAppManager.h"
#include "common/ui/CommonAnimationManager.h"
#include "ui/VelkarisDialogOneBtnLayerDelegate.h"
#include "ui/VelkarisLayerUtils.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/base/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace velkaris {

VelkarisDialogOneBtnLayer* VelkarisDialogOneBtnLayer::create(std::string text, std::string buttonText)
{
    return eng::createObject<VelkarisDialogOneBtnLayer>(text, buttonText);
}

VelkarisDialogOneBtnLayer::VelkarisDialogOneBtnLayer() = default;

VelkarisDialogOneBtnLayer::~VelkarisDialogOneBtnLayer() { eng::log("VelkarisDialogOneBtnLayer destructor"); }

bool VelkarisDialogOneBtnLayer::init(std::string text, std::string buttonText)
{
    if (!corvane::CommonBaseLayer::init()) {
        return false;
    }
    ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonFile(getUiJsonFullPath());
    // Both lookups turn to null when the layout could not be read, so the one check below covers
    // an unreadable file, a missing widget and a widget of another type. It runs before
    // addCentredLayout, so a failed init has added no layout.
    ui::Text* label = root == nullptr ? nullptr : dynamic_cast<ui::Text*>(root->getChildByName("label"));
    ui::Button* button = root == nullptr ? nullptr : dynamic_cast<ui::Button*>(root->getChildByName("button1"));
    if (label == nullptr || button == nullptr) {
        // Without its button the dialog could never be closed.
        eng::log("VelkarisDialogOneBtnLayer::init unusable layout %s", getUiJsonFullPath().c_str());
        return false;
    }
    VelkarisLayerUtils::addCentredLayout(this, root, m_visibleSize);

    // Kept beside the label because onEnter records it in the trace.
    m_text = text;
    label->setString(text);
    button->setTitleText(buttonText);
    VelkarisLayerUtils::bindTouch(button, this, &VelkarisDialogOneBtnLayer::onClickLeftButton);

    VelkarisLayerUtils::claimTouches(this, -2);
    return true;
}

void VelkarisDialogOneBtnLayer::onEnter()
{
    corvane::CommonBaseLayer::onEnter();
    // A dialog that enters the scene hidden has not been seen, so it is not recorded.
    if (isVisible()) {
        eng::Trace::getInstance()->record("dialog", m_text);
    }
    corvane::CommonAnimationManager::getInstance()->playActionByName(getUiJsonFileName().c_str(), "dialog2Open");
}

void VelkarisDialogOneBtnLayer::onExit()
{
    corvane::CommonBaseLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

bool VelkarisDialogOneBtnLayer::onTouchBegan(eng::Touch*, eng::Event*)
{
    eng::log("VelkarisDialogOneBtnLayer::onTouchBegan");
    return isVisibleInTree();
}

void VelkarisDialogOneBtnLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void VelkarisDialogOneBtnLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void VelkarisDialogOneBtnLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

// After a removal the dialog may no longer exist, so a caller that still needs its members must
// hold a reference, as onClickLeftAnimationFinished does.
void VelkarisDialogOneBtnLayer::removeDialog()
{
    if (m_removeOption == REMOVE_OPTION_HIDE) {
        setVisible(false);
    } else {
        removeFromParentAndCleanup(true);
    }
}

// The dialog keeps a plain pointer and does not own the delegate. A delegate that goes away first
// must be replaced by null here.
void VelkarisDialogOneBtnLayer::setDelegate(VelkarisDialogOneBtnLayerDelegate* delegate) { m_delegate = delegate; }

VelkarisDialogOneBtnLayerDelegate* VelkarisDialogOneBtnLayer::getDelegate() const { return m_delegate; }

void VelkarisDialogOneBtnLayer::setRemoveOption(REMOVE_OPTION option) { m_removeOption = option; }

VelkarisDialogOneBtnLayer::REMOVE_OPTION VelkarisDialogOneBtnLayer::getRemoveOption() const
{
    return m_removeOption;
}

// This and getUiJsonFileName must choose by the same flag, otherwise the animation key would not
// match the loaded layout.
std::string VelkarisDialogOneBtnLayer::getUiJsonFullPath() const
{
    const std::string name = corvane::CommonAppManager::getInstance()->isDialogSimple() ? "DialogUi_4" : "DialogUi_2";
    return "ccs/" + name + "/" + name + ".json";
}

std::string VelkarisDialogOneBtnLayer::getUiJsonFileName() const
{
    return corvane::CommonAppManager::getInstance()->isDialogSimple() ? "DialogUi_4.json" : "DialogUi_2.json";
}

void VelkarisDialogOneBtnLayer::onClickLeftButton(eng::Ref*, ui::Widget::TouchEventType type)
{
    // A second press while the close animation runs would answer twice.
    if ((m_closing && type == ui::Widget::TouchEventType::ENDED) || !VelkarisLayerUtils::isTapped(this, type)) {
        return;
    }
    // True means that the callback will finish the close later; on false no animation runs, so the
    // close is finished directly below.
    if (VelkarisLayerUtils::playLayoutAnimation(this, getUiJsonFileName(), "dialog2Close",
                                                [this] { onClickLeftAnimationFinished(); })) {
        m_closing = true;
        return;
    }
    onClickLeftAnimationFinished();
}

void VelkarisDialogOneBtnLayer::onClickLeftAnimationFinished()
{
    // Removing the dialog may drop its last reference.
    retain();
    // Cleared before the dialog is hidden, so that its button works again if the dialog is made
    // visible later.
    m_closing = false;
    removeDialog();
    if (m_delegate != nullptr) {
        m_delegate->onVelkarisDialogOneBtnLeftButton();
    }
    // Comes last, because m_delegate is still read after the removal and this may destroy the
    // dialog.
    release();
}

} // namespace velkaris
