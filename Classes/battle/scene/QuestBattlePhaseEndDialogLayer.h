#pragma once

#include "common/ui/CommonBaseLayer.h"
#include "platform/ui/Widget.h"

namespace eng {
class Event;
class Touch;
} // namespace eng

namespace velkaris {

class QuestBattlePhaseEndDialogLayerDelegate;
class QuestCardModel;

// The question through which the player ends the phase before every card
// has moved. Releasing "phase_end_button" ends the turn of every card of the
// given side, removes the dialog at once and tells the delegate; a touch
// released anywhere else on it only closes it (0.1 s fade and shrink). It
// pops open in 0.25 s (action tag 500) and takes every touch while in the
// tree (priority -500, its button first).
class QuestBattlePhaseEndDialogLayer : public corvane::CommonBaseLayer {
public:
    static constexpr int kOpenActionTag = 500;

    static QuestBattlePhaseEndDialogLayer* create(QuestCardModel* cardModel);

    QuestBattlePhaseEndDialogLayer();
    ~QuestBattlePhaseEndDialogLayer() override;

    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    // A touch beside the button: the dialog closes, nothing else happens.
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    using corvane::CommonBaseLayer::init;
    virtual bool init(QuestCardModel* cardModel);

    void setQuestBattlePhaseEndDialogLayerDelegate(QuestBattlePhaseEndDialogLayerDelegate* delegate);
    void phaseEndDialogLayerButton(eng::Ref* sender, ui::Widget::TouchEventType type);

private:
    QuestCardModel* m_cardModel = nullptr;
    QuestBattlePhaseEndDialogLayerDelegate* m_delegate = nullptr;
    // Set once the dialog is going (either way): nothing more is answered.
    bool m_closing = false;
};

} // namespace velkaris
