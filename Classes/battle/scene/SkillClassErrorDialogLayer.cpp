/*
 * Shows a modal message with a single button and tells its delegate when the player has dismissed
 * it. Creation loads the layout, fills in both texts and binds the button; entering the scene
 * records the message and plays the opening animation. A tap plays the closing animation, whose
 * end leads to the delegate call. The delegate is set separately from creation, so it has to be in
 * place before the tap is handled.
 */
#include "battle/scene/SkillClassErrorDialogLayer.h"

#include "battle/scene/SkillClassErrorDialogLayerDelegate.h"
#include "common/ui/CommonAnimationManager.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/base/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "ui/VelkarisLayerUtils.h"

namespace velkaris {

namespace {

const char* const kUiFolder = "ccs/DialogUi_2";
const char* const kUiFile = "DialogUi_2.json";
const int kTouchPriority = -2;

} // namespace

SkillClassErrorDialogLayer* SkillClassErrorDialogLayer::create(std::string message, std::string buttonText)
{
    return eng::createObject<SkillClassErrorDialogLayer>(message, buttonText);
}

SkillClassErrorDialogLayer::SkillClassErrorDialogLayer() = default;

SkillClassErrorDialogLayer::~SkillClassErrorDialogLayer() = default;

bool SkillClassErrorDialogLayer::init(std::string message, std::string buttonText)
{
    if (!corvane::CommonBaseLayer::init()) {
        return false;
    }
    ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonFile(getUiJsonFullPath());
    auto* label = dynamic_cast<ui::Text*>(VelkarisLayerUtils::childWidget(root, "label"));
    auto* button = dynamic_cast<ui::Button*>(VelkarisLayerUtils::childWidget(root, "button1"));
    // A cast of null gives null, so this one test catches both a missing widget and one of the
    // wrong type, before anything is added to the layer.
    if (label == nullptr || button == nullptr) {
        eng::log("SkillClassErrorDialogLayer::init unusable layout %s", getUiJsonFullPath().c_str());
        return false;
    }
    VelkarisLayerUtils::addCentredLayout(this, root, m_visibleSize);
    label->setString(message);
    // Kept because the trace is written later, in onEnter.
    m_message = message;
    button->setTitleText(buttonText);
    VelkarisLayerUtils::bindTouch(button, this, &SkillClassErrorDialogLayer::onClickLeftButton);
    VelkarisLayerUtils::claimTouches(this, kTouchPriority);
    return true;
}

void SkillClassErrorDialogLayer::onEnter()
{
    corvane::CommonBaseLayer::onEnter();
    eng::Trace::getInstance()->record("dialog", m_message);
    corvane::CommonAnimationManager::getInstance()->playActionByName(kUiFile, "dialog2Open");
}

void SkillClassErrorDialogLayer::onExit()
{
    corvane::CommonBaseLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

// Accepting each touch offered to the layer lets the empty handlers below discard it.
bool SkillClassErrorDialogLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void SkillClassErrorDialogLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void SkillClassErrorDialogLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void SkillClassErrorDialogLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

void SkillClassErrorDialogLayer::removeDialog() {}

// Stored as a plain pointer without retaining it: the delegate must outlive the dialog or be
// cleared with null, which skips the callback.
void SkillClassErrorDialogLayer::setDelegate(SkillClassErrorDialogLayerDelegate* delegate) { m_delegate = delegate; }

// Joins to "ccs/DialogUi_2/DialogUi_2.json"; the animation calls take the bare file name instead.
std::string SkillClassErrorDialogLayer::getUiJsonFullPath() const { return std::string(kUiFolder) + "/" + kUiFile; }

std::string SkillClassErrorDialogLayer::getUiJsonFileName() const { return kUiFile; }

void SkillClassErrorDialogLayer::onClickLeftButton(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (m_pressed || !VelkarisLayerUtils::isTapped(this, type)) {
        return;
    }
    // Set before the animation starts and not reset here, so further taps while it plays cannot
    // notify the delegate twice.
    m_pressed = true;
    // When the animation cannot be played, no end callback is relied on and the finish step runs
    // at once.
    if (!VelkarisLayerUtils::playLayoutAnimation(this, kUiFile, "dialog2Close",
                                                 [this] { onClickLeftAnimationFinished(); })) {
        onClickLeftAnimationFinished();
    }
}

void SkillClassErrorDialogLayer::onClickLeftAnimationFinished()
{
    removeDialog();
    if (m_delegate != nullptr) {
        m_delegate->onSkillClassErrorDialogOneBtnLeftButton();
    }
}

} // namespace velkaris
