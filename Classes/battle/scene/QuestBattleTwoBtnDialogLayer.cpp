/*
 * Runs a modal question with two buttons from its layout to its answer. A subclass passes its Look
 * to initDialog, which builds the layout and binds both buttons; a tap then goes through
 * onClickButton and the close animation to the subclass's finished handler. The Look stays stored
 * because the animations, the touch log and the claiming rule read it later.
 */
#include "battle/scene/QuestBattleTwoBtnDialogLayer.h"

#include "common/ui/CommonAnimationManager.h"
#include "platform/engine/base/Logging.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "ui/VelkarisLayerUtils.h"

namespace velkaris {

namespace {

const int kTouchPriority = -2;

} // namespace

QuestBattleTwoBtnDialogLayer::QuestBattleTwoBtnDialogLayer() = default;

QuestBattleTwoBtnDialogLayer::~QuestBattleTwoBtnDialogLayer() = default;

bool QuestBattleTwoBtnDialogLayer::initDialog(const Look& look, const std::string& text,
                                              const std::string& button1Title, const std::string& button2Title)
{
    if (!corvane::CommonBaseLayer::init()) {
        return false;
    }
    m_look = look;
    ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonFile(getUiJsonFullPath());
    auto* label = dynamic_cast<ui::Text*>(VelkarisLayerUtils::childWidget(root, look.textName));
    auto* button1 = dynamic_cast<ui::Button*>(VelkarisLayerUtils::childWidget(root, "button1"));
    auto* button2 = dynamic_cast<ui::Button*>(VelkarisLayerUtils::childWidget(root, "button2"));
    // The casts turn a widget of the wrong type into null, so this one check covers missing and
    // mistyped widgets alike. The layout joins the dialog only after it, so a failed init adds no
    // half-built layout.
    if (label == nullptr || button1 == nullptr || button2 == nullptr) {
        eng::log("QuestBattleTwoBtnDialogLayer::initDialog unusable layout %s", getUiJsonFullPath().c_str());
        return false;
    }
    m_layout = root;
    VelkarisLayerUtils::addCentredLayout(this, root, m_visibleSize);
    label->setString(text);
    button1->setTitleText(button1Title);
    VelkarisLayerUtils::bindTouch(button1, this, &QuestBattleTwoBtnDialogLayer::onClickButton1);
    button2->setTitleText(button2Title);
    VelkarisLayerUtils::bindTouch(button2, this, &QuestBattleTwoBtnDialogLayer::onClickButton2);
    VelkarisLayerUtils::claimTouches(this, kTouchPriority);
    return true;
}

void QuestBattleTwoBtnDialogLayer::onEnter()
{
    corvane::CommonBaseLayer::onEnter();
    // The key is the file name without its folder: a dialog with folder "ccs/DialogUi_1" asks for
    // "DialogUi_1.json".
    corvane::CommonAnimationManager::getInstance()->playActionByName(getUiJsonFileName().c_str(), m_look.openAnimation);
}

void QuestBattleTwoBtnDialogLayer::onExit()
{
    corvane::CommonBaseLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

bool QuestBattleTwoBtnDialogLayer::onTouchBegan(eng::Touch*, eng::Event*)
{
    eng::log("%s", m_look.touchLog);
    // A dialog that removeDialog has only hidden keeps its listener, so the visibility test is
    // what lets touches through to the screen below.
    return m_look.claimsWhileHidden || isVisible();
}

void QuestBattleTwoBtnDialogLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void QuestBattleTwoBtnDialogLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void QuestBattleTwoBtnDialogLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

void QuestBattleTwoBtnDialogLayer::removeDialog()
{
    if (m_removeOption == REMOVE_OPTION_HIDE) {
        setVisible(false);
    } else {
        // The owner hears the answer after this: keep the dialog until the
        // frame is over.
        retain();
        // The pair leaves the count as it was but puts the last release off, since the caller
        // still reads its delegate after removeDialog returns.
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

void QuestBattleTwoBtnDialogLayer::setRemoveOption(REMOVE_OPTION option) { m_removeOption = option; }

QuestBattleTwoBtnDialogLayer::REMOVE_OPTION QuestBattleTwoBtnDialogLayer::getRemoveOption() const
{
    return m_removeOption;
}

void QuestBattleTwoBtnDialogLayer::onClickButton1(eng::Ref*, ui::Widget::TouchEventType type)
{
    onClickButton(type, 1);
}

void QuestBattleTwoBtnDialogLayer::onClickButton2(eng::Ref*, ui::Widget::TouchEventType type)
{
    onClickButton(type, 2);
}

void QuestBattleTwoBtnDialogLayer::onClickButton(ui::Widget::TouchEventType type, int button)
{
    // One answer per dialog: a second press while the first closes it would
    // start the owner's next screen twice.
    if (m_answered || !VelkarisLayerUtils::isTapped(this, type)) {
        return;
    }
    // Set before the close animation, which leaves time for another press. Nothing sets it back,
    // so a hidden dialog shown again takes no second answer.
    m_answered = true;
    const std::function<void()> finished = [this, button] {
        button == 1 ? onClickButton1AnimationFinished() : onClickButton2AnimationFinished();
    };
    // False means that no animation will call finished, so it runs here; otherwise the answer
    // would be lost and the dialog would stay up.
    if (!VelkarisLayerUtils::playLayoutAnimation(this, getUiJsonFileName(), m_look.closeAnimation, finished)) {
        finished();
    }
}

std::string QuestBattleTwoBtnDialogLayer::getUiJsonFullPath() const
{
    return std::string(m_look.folder) + "/" + m_look.file;
}

std::string QuestBattleTwoBtnDialogLayer::getUiJsonFileName() const { return m_look.file; }

ui::Widget* QuestBattleTwoBtnDialogLayer::getLayout() const { return m_layout; }

} // namespace velkaris
