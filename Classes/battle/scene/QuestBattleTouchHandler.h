#pragma once

#include "platform/engine/base/Vec2.h"

#include <cstdint>

namespace eng {
class Event;
class Node;
class Sprite;
class Touch;
} // namespace eng

namespace velkaris {

class QuestBattleBaseLayer;
class QuestBattleTouchHandlerDelegate;
class QuestBattleTutorialGuide;
class QuestCardSprite;
class QuestMassNormalModel;
class QuestWaveModel;

// The battle screen's touches on its cards and grid. A press on one of the
// player's cards that has not moved yet lights the squares it may reach and
// the squares it would strike, and leaves a faint copy where it stood; a
// drag moves it to the nearest free reachable square (in the tutorial's
// first wave only onto the guided square); the release puts it there and
// ends its move. A press on an enemy card only enlarges it. Two taps within
// 0.25 s open the card's status, a press held 330 ms where the finger
// stayed asks to end the phase. Touches beyond the first are refused. The
// screen owns it; what it draws goes onto the screen.
class QuestBattleTouchHandler {
public:
    // Tags of what the touches put up on the screen, and of the card status
    // that stops a drag.
    static constexpr int kOriginCopyTag = 1000;
    static constexpr int kMoveCursorTag = 1002;
    static constexpr int kMoveRangeFrameTag = 1003;
    static constexpr int kAttackRangeTag = 1020;
    static constexpr int kCardStatusLayerTag = 1100;
    // A long press counts after this much, checked every 0.2 s.
    static constexpr int kLongTapMilliseconds = 330;

    // The screen (its squares are its children by number), what the touches
    // ask of it, and the tutorial guide of its first wave.
    void attach(QuestBattleBaseLayer* screen, QuestBattleTouchHandlerDelegate* delegate,
                QuestBattleTutorialGuide* guide);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onTouchCancelled(eng::Touch* touch, eng::Event* event);
    // The screen's timers.
    void onLongTapTimer();
    void onDoubleTapTimer();

    // The touches down at once (the first counts, the others are refused).
    int getTouchCount() const;
    void resetTouchCount();

private:
    QuestWaveModel* waveModel() const;
    QuestMassNormalModel* massModel() const;
    eng::Node* square(int massNo) const;
    eng::Sprite* makeCardCopy(QuestCardSprite* card, unsigned char opacity) const;
    void onTouchMovedTutorial(const eng::Vec2& point, eng::Touch* touch, eng::Event* event);
    void cardTouchEndedProcess(eng::Vec2 point);
    void showCanMoveRange(int massNo, int moveRange);
    void hideCanMoveRange();
    void attackRangeDraw(QuestCardSprite* card, int massNo);
    void attackRangeRemove(QuestCardSprite* card, int massNo);
    static bool checkPosInTheObject(eng::Node* node, const eng::Vec2& point);
    bool checkCardOverlap(int massNo, int sideType);

    QuestBattleBaseLayer* m_screen = nullptr;
    QuestBattleTouchHandlerDelegate* m_delegate = nullptr;
    QuestBattleTutorialGuide* m_guide = nullptr;

    int m_touchCount = 0;
    bool m_isTouchActive = false;
    bool m_isCardSelected = false;
    // The player's card being dragged, and the enemy card under the finger
    // (shown at 1.05 while touched); not owned.
    QuestCardSprite* m_selectedCardSprite = nullptr;
    QuestCardSprite* m_selectedEnemyCardSprite = nullptr;
    // The square the dragged card is to stand on, where the drag began, and
    // the square whose strikes are shown.
    int m_moveMassNo = 0;
    int m_startMassNo = 0;
    int m_targetMassNo = 0;
    // Where the dragged card stood, for snapping back.
    eng::Vec2 m_cardStartPos;
    eng::Vec2 m_touchStartPos;
    eng::Vec2 m_lastTouchPos;
    int32_t m_touchStartTime = 0;
    int m_tapCount = 0;
    bool m_isAttackRangeShown = false;
};

} // namespace velkaris
