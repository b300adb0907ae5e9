/*
 * Builds a modal dialog from a layout file and closes it in one of two ways, which share m_closing
 * so that the first one wins. A touch on the button reaches phaseEndDialogLayerButton, which ends
 * the cards' operations, takes the dialog out of the tree and then calls the delegate. A touch
 * elsewhere reaches the layer's own listener and only plays a closing animation. Both paths exist
 * only after init has bound the button and registered the listener.
 */
#include "battle/scene/QuestBattlePhaseEndDialogLayer.h"

#include "battle/model/QuestCardModel.h"
#include "battle/scene/QuestBattlePhaseEndDialogLayerDelegate.h"
#include "platform/engine/actions/EaseBackOut.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/ui/LayoutReader.h"
#include "ui/VelkarisLayerUtils.h"

namespace velkaris {

namespace {

const char* const kUiJsonFullPath = "ccs/PhaseEndUi_1/PhaseEndUi_1.json";
const int kTouchPriority = -500;

} // namespace

QuestBattlePhaseEndDialogLayer* QuestBattlePhaseEndDialogLayer::create(QuestCardModel* cardModel)
{
    return eng::createObject<QuestBattlePhaseEndDialogLayer>(cardModel);
}

QuestBattlePhaseEndDialogLayer::QuestBattlePhaseEndDialogLayer() = default;

QuestBattlePhaseEndDialogLayer::~QuestBattlePhaseEndDialogLayer() = default;

bool QuestBattlePhaseEndDialogLayer::init(QuestCardModel* cardModel)
{
    if (!corvane::CommonBaseLayer::init()) {
        return false;
    }
    ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonFile(kUiJsonFullPath);
    ui::Widget* button = VelkarisLayerUtils::childWidget(root, "phase_end_button");
    // Without its button the dialog could not end the phase, so init fails here, before anything
    // is attached to the layer.
    if (button == nullptr) {
        eng::log("QuestBattlePhaseEndDialogLayer::init unusable layout %s", kUiJsonFullPath);
        return false;
    }
    VelkarisLayerUtils::addCentredLayout(this, root, m_visibleSize);
    button->setVisible(true);
    VelkarisLayerUtils::bindTouch(button, this, &QuestBattlePhaseEndDialogLayer::phaseEndDialogLayerButton);
    // A plain pointer that is not retained here, so the model has to outlive the dialog. Null is
    // accepted: the button then ends no card but still closes the dialog and calls the delegate.
    m_cardModel = cardModel;

    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    // Swallowing works together with onTouchBegan returning true: a claimed touch goes no further
    // to listeners behind the dialog.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) { onTouchCancelled(touch, event); };
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    dispatcher->setPriority(listener, kTouchPriority);

    // Opacity has to cascade from this layer to the layout and from there to its widgets; with
    // either link off, the fades would leave the widgets fully visible.
    root->setCascadeOpacityEnabled(true);
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    setScale(0.7f);
    eng::Spawn* pop = eng::Spawn::create(eng::FadeIn::create(0.25f),
                                         eng::EaseBackOut::create(eng::ScaleTo::create(0.25f, 1.0f)), nullptr);
    // The tag lets onTouchEnded find and stop the opening when the tap comes within its 0.25 s.
    pop->setTag(kOpenActionTag);
    runAction(pop);
    return true;
}

void QuestBattlePhaseEndDialogLayer::onEnter() { corvane::CommonBaseLayer::onEnter(); }

void QuestBattlePhaseEndDialogLayer::onExit() { corvane::CommonBaseLayer::onExit(); }

// Claiming the touch is also what brings its end to this listener, and so to onTouchEnded.
bool QuestBattlePhaseEndDialogLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void QuestBattlePhaseEndDialogLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void QuestBattlePhaseEndDialogLayer::onTouchEnded(eng::Touch*, eng::Event*)
{
    if (m_closing) {
        return;
    }
    m_closing = true;
    // An opening still running would pull scale and opacity up while the closing pulls them down.
    stopActionByTag(kOpenActionTag);
    setCascadeOpacityEnabled(true);
    // Fade and shrink run side by side, and removal follows only when both are over. The button
    // stays in the tree for that 0.1 s, which is why its handler checks m_closing too.
    runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeOut::create(0.1f), eng::ScaleTo::create(0.1f, 0.25f), nullptr),
        eng::RemoveSelf::create(), nullptr));
}

void QuestBattlePhaseEndDialogLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

void QuestBattlePhaseEndDialogLayer::setQuestBattlePhaseEndDialogLayerDelegate(
    QuestBattlePhaseEndDialogLayerDelegate* delegate)
{
    m_delegate = delegate;
}

void QuestBattlePhaseEndDialogLayer::phaseEndDialogLayerButton(eng::Ref*, ui::Widget::TouchEventType type)
{
    // A dialog already closing beside the button ends nothing.
    if (m_closing || !VelkarisLayerUtils::isTapped(this, type)) {
        return;
    }
    m_closing = true;
    if (m_cardModel != nullptr) {
        // Comes before the callback, so the delegate is told only after the cards' operations have
        // been ended.
        m_cardModel->endOperateAll();
    }
    QuestBattlePhaseEndDialogLayerDelegate* delegate = m_delegate;
    // The button's own touch is still being handled: the dialog lives on
    // until the frame is over, out of the tree.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
    if (delegate != nullptr) {
        delegate->phaseEndDialogLayerEndCallBack();
    }
}

} // namespace velkaris
