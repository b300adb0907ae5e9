#pragma once

namespace eng {
class Event;
class Touch;
} // namespace eng

namespace velkaris {

class QuestCardSprite;
class QuestMassNormalModel;
class QuestWaveModel;

// What the battle screen's touch handling asks of its screen.
class QuestBattleTouchHandlerDelegate {
public:
    // The wave the screen was made for and the battle's current one; null
    // once the battle has ended.
    virtual QuestWaveModel* getTouchWave() const = 0;
    virtual QuestWaveModel* getTouchCurrentWave() const = 0;
    virtual QuestMassNormalModel* getTouchGrid() const = 0;
    virtual bool isTouchTutorial() const = 0;
    // The tutorial battle's first wave, whose moves are fixed.
    virtual bool isTouchTutorialWave1() const = 0;

    // The long-press check (every 0.2 s) and the double-tap reset (once,
    // after 0.25 s) on the screen's scheduler.
    virtual void scheduleLongTap() = 0;
    virtual void unscheduleLongTap() = 0;
    virtual void scheduleDoubleTapReset() = 0;
    virtual void unscheduleDoubleTapReset() = 0;

    // The screen's layer's own handling of the touch.
    virtual bool onTouchBeganOnLayer(eng::Touch* touch, eng::Event* event) = 0;
    virtual void onTouchMovedOnLayer(eng::Touch* touch, eng::Event* event) = 0;
    virtual void onTouchEndedOnLayer(eng::Touch* touch, eng::Event* event) = 0;
    virtual void onTouchCancelledOnLayer(eng::Touch* touch, eng::Event* event) = 0;

    // A long press where the finger stayed: the phase-end question.
    virtual void onLongPress() = 0;
    // A double tap on a card: its status.
    virtual void onDoubleTapCard(QuestCardSprite* card) = 0;

protected:
    ~QuestBattleTouchHandlerDelegate() = default;
};

} // namespace velkaris
