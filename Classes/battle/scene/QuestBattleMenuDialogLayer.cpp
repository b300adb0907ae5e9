/*
 * Builds the battle menu from a layout file, fills in three texts, pops it in and reports one of
 * three answers to a delegate. The button handlers funnel into onClickButton, which accepts a
 * single tap, plays the closing animation and then runs the matching AnimationFinished method;
 * that one starts the removal and calls the delegate. Nothing here resets m_closing, so a menu
 * that has been answered cannot be used again.
 */
#include "battle/scene/QuestBattleMenuDialogLayer.h"

#include "battle/scene/QuestBattleMenuDialogLayerDelegate.h"
#include "common/ui/CommonAnimationManager.h"
#include "platform/engine/actions/EaseBackOut.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/Logging.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "ui/VelkarisLayerUtils.h"

namespace velkaris {

namespace {

const char* const kUiFolder = "ccs/BattleMenuDialogUi_1";
const char* const kUiFile = "BattleMenuDialogUi_1.json";
const int kTouchPriority = -2;

// A name that the layout lacks, or that belongs to another kind of widget, is skipped quietly: the
// cast gives null and the layout's own text stays.
void setText(const eng::Node* root, const char* name, const std::string& text)
{
    if (auto* label = dynamic_cast<ui::Text*>(VelkarisLayerUtils::childWidget(root, name))) {
        label->setString(text);
    }
}

} // namespace

QuestBattleMenuDialogLayer* QuestBattleMenuDialogLayer::create(std::string number, std::string name, std::string wave,
                                                               int value)
{
    return eng::createObject<QuestBattleMenuDialogLayer>(number, name, wave, value);
}

QuestBattleMenuDialogLayer::QuestBattleMenuDialogLayer() = default;

QuestBattleMenuDialogLayer::~QuestBattleMenuDialogLayer() { eng::log("QuestBattleMenuDialogLayer destructor"); }

// The int that create passes along is unnamed here and has no effect on the menu.
bool QuestBattleMenuDialogLayer::init(std::string number, std::string name, std::string wave, int)
{
    if (!corvane::CommonBaseLayer::init()) {
        return false;
    }
    eng::log("ダイアログの生成:%s", getUiJsonFullPath().c_str());
    ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonFile(getUiJsonFullPath());
    // Both widgets are looked up before the layout is attached or any touch is claimed, so a
    // failed init leaves neither behind.
    ui::Widget* button1 = VelkarisLayerUtils::childWidget(root, "button1");
    ui::Widget* close = VelkarisLayerUtils::childWidget(root, "close");
    if (button1 == nullptr || close == nullptr) {
        // A menu that cannot be closed would hold the battle's touches.
        eng::log("QuestBattleMenuDialogLayer::init unusable layout %s", getUiJsonFullPath().c_str());
        return false;
    }
    VelkarisLayerUtils::addCentredLayout(this, root, m_visibleSize);
    setText(root, "number", number);
    setText(root, "name", name);
    setText(root, "wave", wave);
    VelkarisLayerUtils::bindTouch(button1, this, &QuestBattleMenuDialogLayer::onClickButton1);
    // The close widget answers as button 3, so the delegate hears of it through its onClickButton3
    // method.
    VelkarisLayerUtils::bindTouch(close, this, &QuestBattleMenuDialogLayer::onClickButton3);
    VelkarisLayerUtils::claimTouches(this, kTouchPriority);

    // The fades act on this layer's opacity and reach the widgets only by cascading, which has to
    // be on at both levels: from the layer to root and from root to its children. Otherwise the
    // widgets would stay opaque during the fades.
    root->setCascadeOpacityEnabled(true);
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    setScale(0.7f);
    // Fade and growth run together for 0.25 seconds. From 0.7 the back-out ease carries the scale
    // slightly past 1.0 before it settles there.
    eng::Spawn* pop = eng::Spawn::create(eng::FadeIn::create(0.25f),
                                         eng::EaseBackOut::create(eng::ScaleTo::create(0.25f, 1.0f)), nullptr);
    // removeDialog finds the pop by this tag.
    pop->setTag(kOpenActionTag);
    runAction(pop);
    return true;
}

void QuestBattleMenuDialogLayer::onEnter()
{
    corvane::CommonBaseLayer::onEnter();
    // This is the layout's own animation, started once the menu enters the stage. It is separate
    // from the pop that init runs on the layer as a whole.
    corvane::CommonAnimationManager::getInstance()->playActionByName(kUiFile, "battleMenuDialogOpen");
}

void QuestBattleMenuDialogLayer::onExit()
{
    corvane::CommonBaseLayer::onExit();
    corvane::CommonAnimationManager::getInstance()->releaseActions();
}

// Each touch is claimed wherever it lands. The three handlers below are empty because nothing is
// tracked after that.
bool QuestBattleMenuDialogLayer::onTouchBegan(eng::Touch*, eng::Event*)
{
    eng::log("QuestBattleMenuDialogLayer::onTouchBegan");
    return true;
}

void QuestBattleMenuDialogLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void QuestBattleMenuDialogLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void QuestBattleMenuDialogLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

void QuestBattleMenuDialogLayer::removeDialog()
{
    // A close within the first 0.25 seconds would otherwise leave the pop and the fade-out both
    // driving opacity and scale.
    stopActionByTag(kOpenActionTag);
    setCascadeOpacityEnabled(true);
    // The layer shrinks and fades for 0.15 seconds, and only then does RemoveSelf detach it. The
    // call returns at once, so the callers can still use m_delegate afterwards.
    runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeOut::create(0.15f), eng::ScaleTo::create(0.15f, 0.25f), nullptr),
        eng::RemoveSelf::create(), nullptr));
}

void QuestBattleMenuDialogLayer::setDelegate(QuestBattleMenuDialogLayerDelegate* delegate) { m_delegate = delegate; }

std::string QuestBattleMenuDialogLayer::getUiJsonFullPath() const { return std::string(kUiFolder) + "/" + kUiFile; }

std::string QuestBattleMenuDialogLayer::getUiJsonFileName() const { return kUiFile; }

void QuestBattleMenuDialogLayer::onClickButton1(eng::Ref*, ui::Widget::TouchEventType type) { onClickButton(type, 1); }

void QuestBattleMenuDialogLayer::onClickButton2(eng::Ref*, ui::Widget::TouchEventType type) { onClickButton(type, 2); }

void QuestBattleMenuDialogLayer::onClickButton3(eng::Ref*, ui::Widget::TouchEventType type) { onClickButton(type, 3); }

void QuestBattleMenuDialogLayer::onClickButton(ui::Widget::TouchEventType type, int button)
{
    // A second release during the close would answer twice (two retire
    // questions).
    if (m_closing || !VelkarisLayerUtils::isTapped(this, type)) {
        return;
    }
    // Set before the animation is started, because finished may run within this very call.
    m_closing = true;
    const std::function<void()> finished = [this, button] {
        if (button == 1) {
            onClickButton1AnimationFinished();
        } else if (button == 2) {
            onClickButton2AnimationFinished();
        } else {
            onClickButton3AnimationFinished();
        }
    };
    // A false return is taken to mean that no closing animation will call back. Running finished
    // directly keeps the menu from staying open with m_closing set, where it would ignore further
    // taps.
    if (!VelkarisLayerUtils::playLayoutAnimation(this, kUiFile, "battleMenuDialogClose", finished)) {
        finished();
    }
}

// The removal is started first, so the delegate is called while the menu is already fading.
// Without a delegate the menu closes and nothing is reported; the other two buttons follow the
// same order.
void QuestBattleMenuDialogLayer::onClickButton1AnimationFinished()
{
    removeDialog();
    if (m_delegate != nullptr) {
        m_delegate->onClickButton1_QuestBattleMenuDialogLayer();
    }
}

void QuestBattleMenuDialogLayer::onClickButton2AnimationFinished()
{
    removeDialog();
    if (m_delegate != nullptr) {
        m_delegate->onClickButton2_QuestBattleMenuDialogLayer();
    }
}

void QuestBattleMenuDialogLayer::onClickButton3AnimationFinished()
{
    removeDialog();
    if (m_delegate != nullptr) {
        m_delegate->onClickButton3_QuestBattleMenuDialogLayer();
    }
}

} // namespace velkaris
