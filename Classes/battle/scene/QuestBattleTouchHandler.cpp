/*
 * Turns one finger's press, drag and release into picking up a card, previewing its move and
 * committing it to the grid. onTouchBegan records the card and its square and draws the overlays,
 * onTouchMoved shifts the card and the previewed square, and onTouchEnded hands the drop point to
 * cardTouchEndedProcess, the one place where the grid changes. Two timers, started and stopped
 * through the delegate, add the long press and the double tap. The handlers share the selection,
 * the three square numbers and the touch count, and attach must have run before any of them.
 */
#include "battle/scene/QuestBattleTouchHandler.h"

#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/model/QuestMassNormalModel.h"
#include "battle/model/QuestWaveModel.h"
#include "battle/scene/QuestBattleBaseLayer.h"
#include "battle/scene/QuestBattleTouchHandlerDelegate.h"
#include "battle/scene/QuestBattleTutorialGuide.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/FadeTo.h"
#include "platform/engine/actions/MoveBy.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/BlendFunc.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/SpriteFrame.h"

#include <algorithm>
#include <vector>

namespace velkaris {

namespace {

// A dragged card (20) lies above its copies (19) and below the attack marks (22). The move frames
// are children of their squares, so their 11 ranks only among a square's own children.
const int kCardOrder = 20;
const int kCopyOrder = 19;
const int kMoveCursorOrder = 12;
const int kMoveRangeFrameOrder = 11;
const int kAttackRangeOrder = 22;
// How far, on each axis, a dragged card may be drawn from the centre of its target square once the
// finger has left that square.
const float kDragClamp = 52.0f;
// Start value for the nearest-square search; a square has to be closer than this to be chosen.
const float kNoDistance = 9999.0f;

} // namespace

// Keeps plain pointers without taking ownership, so all three objects have to outlive the touches.
// The methods use the screen and the delegate without a null check.
void QuestBattleTouchHandler::attach(QuestBattleBaseLayer* screen, QuestBattleTouchHandlerDelegate* delegate,
                                     QuestBattleTutorialGuide* guide)
{
    m_screen = screen;
    m_delegate = delegate;
    m_guide = guide;
}

int QuestBattleTouchHandler::getTouchCount() const { return m_touchCount; }

void QuestBattleTouchHandler::resetTouchCount() { m_touchCount = 0; }

// Asked of the delegate on each use and not kept, because the wave goes away when the battle ends.
QuestWaveModel* QuestBattleTouchHandler::waveModel() const { return m_delegate->getTouchWave(); }

QuestMassNormalModel* QuestBattleTouchHandler::massModel() const { return m_delegate->getTouchGrid(); }

// Squares are found by tag, and the same screen also carries overlays tagged from 1000 up. The
// range check keeps other numbers from matching such a child: 0, the unset value of the square
// fields, gives null, which callers treat as no square.
eng::Node* QuestBattleTouchHandler::square(int massNo) const
{
    return massNo >= 1 && massNo <= QuestMassNormalModel::MASS_COUNT ? m_screen->getChildByTag(massNo) : nullptr;
}

// Returning false refuses the touch. The press is tested against living cards only, and it picks
// one only when cards of a single side lie under the finger.
bool QuestBattleTouchHandler::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    // Input is closed outside the operation phase. Zeroing the count here lets the next press
    // after it reopens count as the first.
    if (waveModel() == nullptr || !waveModel()->isOperation()) {
        m_touchCount = 0;
        return false;
    }
    // A second finger is counted before it is refused, so the count stays above 1 until a release,
    // a cancel or a long press sets it back to 0.
    ++m_touchCount;
    if (m_touchCount > 1) {
        return false;
    }
    m_isTouchActive = false;
    const eng::Vec2 point = touch->getLocation();
    m_touchStartTime = m_screen->getTime();
    m_touchStartPos = point;

    QuestWaveModel* wave = m_delegate->getTouchCurrentWave();
    QuestCardModel* own = wave != nullptr ? wave->getQuestCardSelfModel() : nullptr;
    QuestCardModel* enemies = wave != nullptr ? wave->getQuestCardEnemyModel() : nullptr;
    // The first check was on the wave the screen was made for; this one is on the battle's current
    // wave, whose cards are tested below.
    if (wave == nullptr || !wave->isOperation()) {
        return false;
    }
    const std::vector<QuestCardSprite*> ownAlive =
        own != nullptr ? own->getAliveQuestCardSpriteList() : std::vector<QuestCardSprite*>();
    const std::vector<QuestCardSprite*> enemyAlive =
        enemies != nullptr ? enemies->getAliveQuestCardSpriteList() : std::vector<QuestCardSprite*>();
    bool ownHit = false;
    bool enemyHit = false;
    for (QuestCardSprite* card : ownAlive) {
        ownHit = ownHit || checkPosInTheObject(card, point);
    }
    for (QuestCardSprite* card : enemyAlive) {
        enemyHit = enemyHit || checkPosInTheObject(card, point);
    }

    // The check starts for card presses too. It does no harm there, because onLongTapTimer returns
    // at once while m_isCardSelected is set.
    m_delegate->scheduleLongTap();

    int pickedTag = -1;
    // An enemy card leaves m_selectedCardSprite alone. The drag code stops on a set enemy card,
    // and the release code uses it only for the double tap.
    if (enemyHit && !ownHit) {
        for (QuestCardSprite* card : enemyAlive) {
            if (checkPosInTheObject(card, point)) {
                pickedTag = card->getTag();
                m_selectedEnemyCardSprite = card;
                card->setScale(1.05f);
                m_isTouchActive = true;
                m_isCardSelected = true;
            }
        }
    } else if (ownHit && !enemyHit) {
        QuestCardSprite* card = nullptr;
        for (QuestCardSprite* candidate : ownAlive) {
            if (checkPosInTheObject(candidate, point)) {
                card = candidate;
                break;
            }
        }
        // In the guided wave only the card the guide expects next can be picked up.
        if (m_delegate->isTouchTutorialWave1() && card->getCardId() != m_guide->getTutorialNextCardId()) {
            return false;
        }
        pickedTag = card->getTag();
        m_isTouchActive = true;
        m_isCardSelected = true;
        if (pickedTag == -1) {
            m_isTouchActive = false;
            m_isCardSelected = false;
            return false;
        }
        m_moveMassNo = card->getCurrentMassNo();
        m_startMassNo = m_moveMassNo;
        // Must be set before showCanMoveRange, which reads the card's move type and condition from
        // this field and not from a parameter.
        m_selectedCardSprite = card;
        m_cardStartPos = card->getPosition();
        // A card that has already moved stays selected, so that a double tap can still open its
        // status, but it gets no overlays and no enlargement and cannot be dragged.
        if (!card->isOperated()) {
            showCanMoveRange(card->getCurrentMassNo(), card->getCardMoveRange());
            m_lastTouchPos = eng::Vec2(0.0f, 0.0f);
            eng::Sprite* origin = makeCardCopy(card, 150);
            origin->setPosition(card->getPosition());
            m_screen->addChild(origin, kCopyOrder, kOriginCopyTag);
            eng::Sprite* cursor = eng::Sprite::create("images/moveCursor.png");
            cursor->setPosition(card->getPosition());
            cursor->setScale(0.5f, 0.5f);
            cursor->setVisible(false);
            m_screen->addChild(cursor, kMoveCursorOrder, kMoveCursorTag);
            attackRangeDraw(card, m_moveMassNo);
            m_isAttackRangeShown = true;
            card->setScale(1.05f);
            // m_targetMassNo always names the square whose marks were last drawn, because
            // attackRangeRemove needs that same square to clear them.
            m_targetMassNo = m_moveMassNo;
        }
    }
    // Empty ground, or both sides under the finger: nothing is picked and
    // the base layer takes the touch (the long press may follow).
    return m_delegate->onTouchBeganOnLayer(touch, event);
}

// Uses the texture of the card's current frame when it has one, otherwise the card's own texture.
// The caller sets the position and adds the copy to a parent.
eng::Sprite* QuestBattleTouchHandler::makeCardCopy(QuestCardSprite* card, unsigned char opacity) const
{
    eng::SpriteFrame* frame = card->getSpriteFrame();
    eng::Sprite* copy = eng::Sprite::createWithTexture(frame != nullptr ? frame->getTexture() : card->getTexture());
    copy->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    copy->setScale(0.38f);
    copy->setOpacity(opacity);
    return copy;
}

void QuestBattleTouchHandler::onTouchMoved(eng::Touch* touch, eng::Event* event)
{
    const eng::Vec2 point = touch->getLocation();
    // Without a picked card the move only feeds the long-press distance check, through
    // m_lastTouchPos, and goes on to the layer.
    if (!m_isTouchActive) {
        m_lastTouchPos = point;
        m_delegate->onTouchMovedOnLayer(touch, event);
        return;
    }
    QuestCardSprite* card = m_selectedCardSprite;
    if (m_selectedEnemyCardSprite != nullptr || m_screen->getChildByTag(kCardStatusLayerTag) != nullptr ||
        card == nullptr || card->isOperated()) {
        return;
    }
    m_lastTouchPos = point;
    // A drag of a card is no long press, so the check stops with its first move.
    m_delegate->unscheduleLongTap();
    if (!m_isCardSelected || card->isMoving() || card->isDontMoveAbnormal()) {
        return;
    }
    if (m_delegate->isTouchTutorialWave1()) {
        onTouchMovedTutorial(point, touch, event);
        return;
    }
    // m_moveMassNo changes only on release, so during the whole drag the reach is measured from
    // the square the card started on, not from the one it hovers over.
    const std::vector<int> reachable = massModel()->getCanMoveMassNoListForCross(
        m_moveMassNo, card->getCardMoveRange(), card->getCardMoveType(), QuestCardSprite::SIDE_TYPE_SELF);
    int nearest = 0;
    float best = kNoDistance;
    for (int massNo : reachable) {
        const eng::Node* candidate = square(massNo);
        if (candidate == nullptr) {
            continue;
        }
        // Occupied squares are no targets. The start square is exempt because the dragged card
        // itself is still entered there until the release.
        if (massNo != m_startMassNo && (checkCardOverlap(massNo, QuestCardSprite::SIDE_TYPE_SELF) ||
                                        checkCardOverlap(massNo, QuestCardSprite::SIDE_TYPE_ENEMY))) {
            continue;
        }
        const float distance = candidate->getPosition().getDistance(point);
        if (distance < best) {
            best = distance;
            nearest = massNo;
        }
    }
    if (nearest != 0) {
        eng::Node* target = square(nearest);
        const eng::Vec2 centre = target->getPosition();
        eng::Vec2 drawAt = point;
        // The card follows the finger freely inside the target square or within 52 of its centre;
        // beyond that each axis is limited by itself. With the centre at (100, 200) and the finger
        // at (180, 230), outside the square, the distance is about 85, so x is cut to 152 while y
        // stays 230.
        if (!checkPosInTheObject(target, point) && centre.getDistance(point) > kDragClamp) {
            drawAt.x = std::min(std::max(drawAt.x, centre.x - kDragClamp), centre.x + kDragClamp);
            drawAt.y = std::min(std::max(drawAt.y, centre.y - kDragClamp), centre.y + kDragClamp);
        }
        // Each move leaves a copy under the card that fades for 0.5 s, waits 0.2 s and removes
        // itself, so a trail forms without any list to clean up.
        eng::Sprite* trail = makeCardCopy(card, 200);
        trail->setPosition(drawAt);
        card->getParent()->addChild(trail, kCopyOrder);
        card->getParent()->reorderChild(card, kCardOrder);
        trail->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::DelayTime::create(0.2f),
                                               eng::RemoveSelf::create(), nullptr));
        // The old marks go before m_targetMassNo changes, since their number is worked out again
        // from the old square.
        attackRangeRemove(card, m_targetMassNo);
        m_lastTouchPos = drawAt;
        card->setPosition(drawAt);
        m_targetMassNo = nearest;
        attackRangeDraw(card, m_targetMassNo);
        m_isAttackRangeShown = true;
    }
    m_delegate->onTouchMovedOnLayer(touch, event);
}

void QuestBattleTouchHandler::onTouchMovedTutorial(const eng::Vec2& point, eng::Touch* touch, eng::Event* event)
{
    QuestCardSprite* card = m_selectedCardSprite;
    // The guided squares replace the reach calculation, and the card's own position, not the
    // finger's, decides whether it is over one of them.
    const std::vector<int> destinations = QuestBattleTutorialGuide::getCanMoveMassTutorial(waveModel(), card);
    eng::Node* cursor = m_screen->getChildByTag(kMoveCursorTag);
    if (cursor != nullptr) {
        cursor->setVisible(true);
    }
    int destination = m_targetMassNo;
    for (int massNo : destinations) {
        eng::Node* candidate = square(massNo);
        if (candidate == nullptr || !checkPosInTheObject(candidate, card->getPosition())) {
            continue;
        }
        if (cursor != nullptr) {
            cursor->setPosition(candidate->getPosition());
        }
        // Draws for the square settled on by the previous move, because destination is only
        // updated below. A change of square therefore takes two events: the first clears the old
        // marks and stores the new target, the next draws the new marks.
        if (!m_isAttackRangeShown) {
            attackRangeDraw(card, destination);
            m_isAttackRangeShown = true;
        }
        destination = massNo;
    }
    // On the event that changes the target the card itself is not moved; it follows the finger
    // again from the next one.
    if (destination != m_targetMassNo) {
        attackRangeRemove(card, m_targetMassNo);
        m_isAttackRangeShown = false;
        m_targetMassNo = destination;
    } else {
        eng::Sprite* trail = makeCardCopy(card, 200);
        trail->setPosition(point);
        card->getParent()->addChild(trail, kCopyOrder);
        card->getParent()->reorderChild(card, kCardOrder);
        trail->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::DelayTime::create(0.2f),
                                               eng::RemoveSelf::create(), nullptr));
        m_lastTouchPos = point;
        card->setPosition(point);
    }
    m_delegate->onTouchMovedOnLayer(touch, event);
}

void QuestBattleTouchHandler::onTouchEnded(eng::Touch* touch, eng::Event* event)
{
    const eng::Vec2 point = touch->getLocation();
    // No card was picked, so only the timing state is cleared before the layer gets the event.
    if (!m_isTouchActive) {
        m_lastTouchPos = eng::Vec2(0.0f, 0.0f);
        m_touchStartTime = 0;
        m_delegate->unscheduleLongTap();
        m_touchCount = 0;
        m_delegate->onTouchEndedOnLayer(touch, event);
        return;
    }
    m_lastTouchPos = eng::Vec2(0.0f, 0.0f);
    m_touchStartTime = 0;
    if (m_selectedCardSprite != nullptr) {
        // onTouchBegan enlarged only a card that had not moved yet, so an operated one keeps the
        // scale it has.
        if (!m_selectedCardSprite->isOperated()) {
            m_selectedCardSprite->setScale(1.0f);
        }
    } else if (m_selectedEnemyCardSprite != nullptr) {
        m_selectedEnemyCardSprite->setScale(1.0f);
    }
    m_delegate->unscheduleLongTap();
    if (!m_isCardSelected) {
        m_touchCount = 0;
        return;
    }
    // Outside the guided wave the drop point becomes the position of the last previewed square, so
    // the card lands where the marks showed even if the finger is beyond it. In the guided wave
    // the finger itself has to be on the square.
    eng::Vec2 release = point;
    if (!m_delegate->isTouchTutorialWave1()) {
        if (const eng::Node* target = square(m_targetMassNo)) {
            release = target->getPosition();
        }
    }
    cardTouchEndedProcess(release);
    m_touchCount = 0;
    m_delegate->onTouchEndedOnLayer(touch, event);
}

// Commits or undoes the move, clears the overlays, counts the tap and drops the selection. The
// selection goes last because the double tap still needs to know which card was touched.
void QuestBattleTouchHandler::cardTouchEndedProcess(eng::Vec2 point)
{
    QuestCardSprite* card = m_selectedCardSprite;
    const bool ownOnly = card != nullptr && m_selectedEnemyCardSprite == nullptr;
    if (ownOnly && !card->isOperated()) {
        std::vector<int> candidates;
        if (m_delegate->isTouchTutorialWave1()) {
            // The same list that showCanMoveRange framed and the drag followed, so all three steps
            // agree on the guided squares.
            candidates = QuestBattleTutorialGuide::getCanMoveMassTutorial(waveModel(), card);
        } else if (card->isDontMoveAbnormal()) {
            candidates = massModel()->getSkillRangeListForOwn(m_moveMassNo);
        } else {
            candidates = massModel()->getCanMoveMassNoListForCross(
                m_moveMassNo, card->getCardMoveRange(), card->getCardMoveType(), QuestCardSprite::SIDE_TYPE_SELF);
        }
        eng::Vec2 landing = point;
        for (int massNo : candidates) {
            eng::Node* candidate = square(massNo);
            // The first free candidate under the drop point wins. If none matches, m_moveMassNo
            // keeps the start square, which the test below reads as no move and the card returns
            // to its old position.
            if (candidate != nullptr && checkPosInTheObject(candidate, point) &&
                !checkCardOverlap(massNo, QuestCardSprite::SIDE_TYPE_SELF) &&
                !checkCardOverlap(massNo, QuestCardSprite::SIDE_TYPE_ENEMY)) {
                m_moveMassNo = massNo;
                landing = candidate->getPosition();
                break;
            }
        }
        if (m_moveMassNo == m_startMassNo) {
            card->setPosition(m_cardStartPos);
        } else {
            // The entry to delete is the one for the start square; m_moveMassNo already names the
            // new one.
            massModel()->deleteCharacter(m_startMassNo);
            card->setCurrentMassNo(m_moveMassNo, QuestCardSprite::SIDE_TYPE_SELF);
            card->setPosition(landing);
            m_screen->reorderChild(card, kCardOrder);
            card->setColor(eng::Color3B::GRAY);
            // The guide hears of the move once the card has its new square and before its
            // operation is ended.
            if (m_delegate->isTouchTutorial()) {
                m_guide->onCardMoved(waveModel(), card, m_delegate->isTouchTutorialWave1());
            }
            card->endOperation();
            card->changeOperateStateScale(2);
        }
    }

    // Runs for any release of a player's card, whether it moved or not, so the overlays go in
    // either case.
    if (ownOnly) {
        hideCanMoveRange();
        m_screen->removeChildByTag(kOriginCopyTag);
        m_screen->removeChildByTag(kMoveCursorTag);
        attackRangeRemove(card, m_targetMassNo);
        corvane::CommonSoundManager::getInstance()->playSe("se/landing", true);
        m_touchStartTime = 0;
        m_delegate->unscheduleLongTap();
    }
    // Every release of a picked card counts as a tap, on either side and after a drag too. The
    // count is not tied to one card: two quick releases on different cards open the status of the
    // second.
    ++m_tapCount;
    if (m_tapCount == 2) {
        m_delegate->unscheduleDoubleTapReset();
        eng::log("double tap");
        corvane::CommonSoundManager::getInstance()->playSe("se/details", true);
        QuestCardSprite* shown = card;
        if (shown == nullptr && m_selectedEnemyCardSprite != nullptr) {
            m_selectedEnemyCardSprite->setScale(1.0f);
            shown = m_selectedEnemyCardSprite;
        }
        if (shown != nullptr) {
            m_delegate->onDoubleTapCard(shown);
        }
        m_tapCount = 0;
    } else {
        m_delegate->scheduleDoubleTapReset();
    }
    m_isCardSelected = false;
    m_selectedCardSprite = nullptr;
    m_selectedEnemyCardSprite = nullptr;
}

void QuestBattleTouchHandler::onTouchCancelled(eng::Touch* touch, eng::Event* event)
{
    m_lastTouchPos = eng::Vec2(0.0f, 0.0f);
    m_touchStartTime = 0;
    m_delegate->unscheduleLongTap();
    // The marks can only be cleared for a player's card; with an enemy card picked the pointer is
    // null and attackRangeRemove returns at once.
    if (m_isTouchActive) {
        hideCanMoveRange();
        attackRangeRemove(m_selectedCardSprite, m_targetMassNo);
    }
    m_touchCount = 0;
    m_delegate->onTouchCancelledOnLayer(touch, event);
}

void QuestBattleTouchHandler::onLongTapTimer()
{
    // With checks every 0.2 s and a limit of 330 ms, the one at about 200 ms is too early and the
    // one at about 400 ms is the first to pass.
    if (m_isCardSelected ||
        QuestBattleBaseLayer::getElapsedTime(m_touchStartTime, m_screen->getTime()) <= kLongTapMilliseconds) {
        return;
    }
    // (0, 0) stands for a finger that has not moved since the last reset. A finger that did move
    // still counts as staying while it is less than one full width of the screen's layer from
    // where it went down.
    const bool stayed = m_lastTouchPos == eng::Vec2(0.0f, 0.0f);
    if (stayed || m_touchStartPos.getDistance(m_lastTouchPos) < m_screen->getContentSize().width * 1.0f) {
        corvane::CommonSoundManager::getInstance()->playSe("se/details", true);
        // In the guided wave the question is held back until the guide allows ending the phase;
        // the sound has played by then either way.
        if (!(m_delegate->isTouchTutorialWave1() && !m_guide->isTutorialPhaseEndEnabled())) {
            m_delegate->onLongPress();
        }
    }
    // The check stops itself after one long press, so a finger that stays down does not ask again.
    m_lastTouchPos = eng::Vec2(0.0f, 0.0f);
    m_touchStartTime = 0;
    m_touchCount = 0;
    m_delegate->unscheduleLongTap();
}

void QuestBattleTouchHandler::onDoubleTapTimer()
{
    m_delegate->unscheduleDoubleTapReset();
    m_tapCount = 0;
}

void QuestBattleTouchHandler::showCanMoveRange(int massNo, int moveRange)
{
    QuestCardSprite* card = m_selectedCardSprite;
    std::vector<int> squares;
    if (m_delegate->isTouchTutorialWave1()) {
        squares = QuestBattleTutorialGuide::getCanMoveMassTutorial(waveModel(), card);
    } else if (card != nullptr && card->isDontMoveAbnormal()) {
        squares = {massNo};
    } else {
        squares = massModel()->getCanMoveMassNoListForCross(
            massNo, moveRange, card != nullptr ? card->getCardMoveType() : 0, QuestCardSprite::SIDE_TYPE_SELF);
    }
    const int moveType = card != nullptr ? card->getCardMoveType() : 0;
    eng::Color3B colour(0, 255, 255);
    if (moveType == 3) {
        colour = eng::Color3B(255, 64, 128);
    } else if (moveType == 2) {
        colour = eng::Color3B(0, 255, 128);
    }
    for (int massNo2 : squares) {
        eng::Node* target = square(massNo2);
        if (target == nullptr) {
            continue;
        }
        // The frame starts flat and invisible, grows to an even 0.8 at opacity 204 of 255 within
        // 0.2 s, rests 0.1 s, then shifts by 2.5, up for move type 2 and down for the others.
        eng::Sprite* frame = eng::Sprite::create("images/common_whiteFrame.png");
        const eng::Size size = target->getContentSize();
        frame->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        frame->setScale(1.2f, 0.1f);
        frame->setOpacity(0);
        frame->setBlendFunc(eng::BlendFunc::ADDITIVE);
        frame->setColor(colour);
        target->addChild(frame, kMoveRangeFrameOrder, kMoveRangeFrameTag);
        frame->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::FadeTo::create(0.15f, 204), eng::ScaleTo::create(0.2f, 0.8f), nullptr),
            eng::DelayTime::create(0.1f), eng::MoveBy::create(0.1f, eng::Vec2(0.0f, moveType == 2 ? 2.5f : -2.5f)),
            nullptr));
    }
}

// Takes one frame from each square, matching the one per listed square that a press adds. It goes
// over the whole grid, so it need not know which squares were lit.
void QuestBattleTouchHandler::hideCanMoveRange()
{
    for (int massNo = 1; massNo <= QuestMassNormalModel::MASS_COUNT; ++massNo) {
        if (eng::Node* target = square(massNo)) {
            if (target->getChildByTag(kMoveRangeFrameTag) != nullptr) {
                target->removeChildByTag(kMoveRangeFrameTag);
            }
        }
    }
}

void QuestBattleTouchHandler::attackRangeDraw(QuestCardSprite* card, int massNo)
{
    if (card == nullptr || massModel() == nullptr || waveModel() == nullptr) {
        return;
    }
    const std::vector<int> range =
        massModel()->getNormalAttackRangeList(massNo, card->getAttackRangeType(), QuestCardSprite::SIDE_TYPE_SELF);
    QuestCardModel* own = waveModel()->getQuestCardSelfModel();
    QuestCardModel* enemies = waveModel()->getQuestCardEnemyModel();
    // If another living card stands on the square, the dragged card cannot stop there, so no marks
    // are drawn at all.
    if (enemies != nullptr) {
        for (QuestCardSprite* enemy : enemies->getAliveQuestCardSpriteList()) {
            if (enemy->getCurrentMassNo() == massNo) {
                return;
            }
        }
    }
    if (own != nullptr) {
        for (QuestCardSprite* other : own->getAliveQuestCardSpriteList()) {
            if (other != card && other->getCurrentMassNo() == massNo) {
                return;
            }
        }
    }
    for (int target : range) {
        const eng::Node* targetSquare = square(target);
        // Squares held by the player's side get no mark; empty ones and those with an enemy do.
        if (targetSquare == nullptr || checkCardOverlap(target, QuestCardSprite::SIDE_TYPE_SELF)) {
            continue;
        }
        eng::Sprite* mark = eng::Sprite::create("images/attackRange.png");
        mark->setScale(0.65f);
        mark->setPosition(targetSquare->getPosition());
        m_screen->addChild(mark, kAttackRangeOrder, kAttackRangeTag);
    }
}

void QuestBattleTouchHandler::attackRangeRemove(QuestCardSprite* card, int massNo)
{
    if (card == nullptr || massModel() == nullptr) {
        return;
    }
    const std::vector<int> range =
        massModel()->getNormalAttackRangeList(massNo, card->getAttackRangeType(), QuestCardSprite::SIDE_TYPE_SELF);
    // All marks share one tag and each call removes one of them. The full range is an upper limit,
    // since drawing may have skipped squares; the surplus calls find nothing.
    for (std::size_t i = 0; i < range.size(); ++i) {
        m_screen->removeChildByTag(kAttackRangeTag);
    }
}

bool QuestBattleTouchHandler::checkPosInTheObject(eng::Node* node, const eng::Vec2& point)
{
    if (node == nullptr) {
        return false;
    }
    const eng::Rect box = node->getBoundingBox();
    const eng::Node* parent = node->getParent();
    const eng::Vec2 origin = parent != nullptr ? parent->convertToWorldSpace(box.origin) : box.origin;
    // Only the origin is converted to world space; the size is taken as it is, which fits parents
    // that are neither scaled nor rotated.
    return eng::Rect(origin.x, origin.y, box.size.width, box.size.height).containsPoint(point);
}

bool QuestBattleTouchHandler::checkCardOverlap(int massNo, int sideType)
{
    // A sprite id of 0 means the square is free of that side, and without a grid each square
    // counts as free.
    return massModel() != nullptr && massModel()->getSpriteIdWithMassNoAndExistsType(massNo, sideType) != 0;
}

} // namespace velkaris
