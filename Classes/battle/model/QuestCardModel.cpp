/*
 * Holds the cards of one battle side and answers questions about them: lookup by id or square, who
 * is alive, who has acted. The list order matters, because sorting for the attack reorders the
 * list itself and the order labels are then dealt out along it. The class also plays the enemies'
 * move log: startAutoMove stores the log, layer and grid, and a timed update walks the entries one
 * at a time, starting a card's move and waiting until that card has finished before taking the
 * next.
 */
#include "battle/model/QuestCardModel.h"

#include "battle/log/EnemyMoveLogSummary.h"
#include "battle/model/QuestMassNormalModel.h"
#include "common/util/ProbUtils.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/FadeTo.h"
#include "platform/engine/actions/MoveBy.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/BlendFunc.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/scheduling/Clock.h"
#include "story/TutorialConfig.h"

#include <algorithm>
#include <cstdlib>

namespace velkaris {

namespace {

// Starting numbers for the tags of the two sides. They stay apart as long as the player's side is
// given no more than 100 cards.
const int kFirstSelfSpriteId = 100;
const int kFirstEnemySpriteId = 200;
// The squares a moving enemy could reach, shown on their square sprites.
const int kMoveHighlightTag = 1001;
const char* const kMoveHighlightImage = "images/common_whiteFrame.png";
const float kAutoMoveInterval = 0.2f;

// Tints the highlight by the card's move type; types other than 2 and 3 share the cyan default.
eng::Color3B highlightColor(int moveType)
{
    switch (moveType) {
    case 2:
        return eng::Color3B(0, 255, 128);
    case 3:
        return eng::Color3B(255, 64, 128);
    default:
        return eng::Color3B(0, 255, 255);
    }
}

// The last square of the path before its first 0; 0 when it starts with 0.
int destinationOf(const EnemyMoveLog* entry)
{
    // A path of 14, 24, 34, 0, 44 gives 34: the 0 ends the path and later values are ignored. A
    // path without a 0 gives its last square, an empty one 0, which startEntryMove treats as
    // staying put.
    int destination = 0;
    for (int i = 0; i < entry->getNextPosListCount(); ++i) {
        const int square = entry->getNextPos(i);
        if (square == 0) {
            break;
        }
        destination = square;
    }
    return destination;
}

} // namespace

// The result is autoreleased, so the caller has to retain it or add it to a parent to keep it.
// Null is returned when init fails.
QuestCardModel* QuestCardModel::create(QuestCardSprite::SideType sideType)
{
    auto* model = new QuestCardModel();
    if (model->init(sideType)) {
        model->autorelease();
        return model;
    }
    delete model;
    return nullptr;
}

QuestCardModel::~QuestCardModel() = default;

void QuestCardModel::onEnter() { eng::Node::onEnter(); }

void QuestCardModel::onExit() { eng::Node::onExit(); }

bool QuestCardModel::init(QuestCardSprite::SideType sideType)
{
    if (!eng::Node::init()) {
        return false;
    }
    if (sideType == QuestCardSprite::SIDE_TYPE_SELF) {
        m_seqSpriteId = kFirstSelfSpriteId;
    } else if (sideType == QuestCardSprite::SIDE_TYPE_ENEMY) {
        m_seqSpriteId = kFirstEnemySpriteId;
    } else {
        m_seqSpriteId = 0;
    }
    return true;
}

int QuestCardModel::getSeqSpriteId() const { return m_seqSpriteId; }

// Numbers the cards in the order they are added, so the third card of the player's side gets tag
// 102. A null card uses up no number. The list stores the plain pointer without retaining the
// card, so something else has to keep it alive.
void QuestCardModel::addQuestCardSprite(QuestCardSprite* card)
{
    if (card == nullptr) {
        return;
    }
    card->setTag(m_seqSpriteId);
    m_questCardSpriteList.push_back(card);
    ++m_seqSpriteId;
}

int QuestCardModel::getQuestCardSpriteCnt() const { return static_cast<int>(m_questCardSpriteList.size()); }

// Returns a copy, so a caller can go on iterating while a sort reorders the model's own list. The
// order is that of adding until the first attack sort.
std::vector<QuestCardSprite*> QuestCardModel::getQuestCardSpriteList() const { return m_questCardSpriteList; }

QuestCardSprite* QuestCardModel::getQuestCardSpriteWithSpriteId(int spriteId) const
{
    for (QuestCardSprite* card : m_questCardSpriteList) {
        if (card->getSpriteId() == spriteId) {
            return card;
        }
    }
    return nullptr;
}

// Dead cards are not skipped. If several cards carry the same square, the first in the current
// list order is returned, and that order changes with each attack sort.
QuestCardSprite* QuestCardModel::getQuestCardSpriteWithCurrentMassNo(int massNo) const
{
    for (QuestCardSprite* card : m_questCardSpriteList) {
        if (card->getCurrentMassNo() == massNo) {
            return card;
        }
    }
    return nullptr;
}

QuestCardSprite* QuestCardModel::getQuestCardSpriteWithFirstMassNo(int massNo) const
{
    for (QuestCardSprite* card : m_questCardSpriteList) {
        if (card->getFirstMassNo() == massNo) {
            return card;
        }
    }
    return nullptr;
}

// Also true for a side without cards.
bool QuestCardModel::isOperateAll() const
{
    return std::all_of(m_questCardSpriteList.begin(), m_questCardSpriteList.end(),
                       [](const QuestCardSprite* card) { return card->isOperated(); });
}

// True for an empty list as well, so a side that was never filled counts as defeated.
bool QuestCardModel::isDeadAll() const
{
    return std::all_of(m_questCardSpriteList.begin(), m_questCardSpriteList.end(),
                       [](const QuestCardSprite* card) { return card->isDead(); });
}

bool QuestCardModel::isActivateMoreThanOne() const { return !isDeadAll(); }

std::vector<QuestCardSprite*> QuestCardModel::getAliveQuestCardSpriteList() const
{
    std::vector<QuestCardSprite*> alive;
    for (QuestCardSprite* card : m_questCardSpriteList) {
        if (!card->isDead()) {
            alive.push_back(card);
        }
    }
    return alive;
}

int QuestCardModel::getAliveQuestCardSpriteListCnt() const
{
    return static_cast<int>(getAliveQuestCardSpriteList().size());
}

std::vector<QuestCardSprite*> QuestCardModel::getTemptationQuestCardSpriteList() const
{
    std::vector<QuestCardSprite*> tempted;
    for (QuestCardSprite* card : m_questCardSpriteList) {
        // A dead card may still have temptation turns left, hence the separate check that it is
        // alive.
        if (!card->isDead() && card->getQuestCardAbnormalStatusSummary()->getTemptation()->isAbnormalStatus()) {
            tempted.push_back(card);
        }
    }
    return tempted;
}

int QuestCardModel::getTemptationQuestCardSpriteListCnt() const
{
    return static_cast<int>(getTemptationQuestCardSpriteList().size());
}

void QuestCardModel::startOperateAll()
{
    for (QuestCardSprite* card : m_questCardSpriteList) {
        card->startOperation();
        // Scale state 1 goes with a started operation and 2 with an ended one; startEntryMove
        // keeps the same pairs.
        card->changeOperateStateScale(1);
    }
}

void QuestCardModel::endOperateAll()
{
    for (QuestCardSprite* card : m_questCardSpriteList) {
        card->endOperation();
        card->changeOperateStateScale(2);
    }
}

void QuestCardModel::updateStatusTurnSwitch()
{
    for (QuestCardSprite* card : m_questCardSpriteList) {
        card->updateStatusTurnSwitch();
    }
}

// --- attack order --------------------------------------------------------------

void QuestCardModel::clearAttackSort()
{
    for (QuestCardSprite* card : m_questCardSpriteList) {
        // -1 marks a card without a place in the order, the same value assignOrderLabels gives to
        // dead and inactive cards.
        card->setOrderLabel(-1);
    }
}

void QuestCardModel::assignAttackSort()
{
    // Sorting has to come first, since the labels are simply counted along the list.
    sortSeqAttack();
    assignOrderLabels();
}

void QuestCardModel::tutorialAssignAttackSort1()
{
    sortSeqAttackForSelfTutorial(1, 1);
    assignOrderLabels();
}

void QuestCardModel::tutorialAssignAttackSort2()
{
    sortSeqAttackForSelfTutorial(1, 2);
    assignOrderLabels();
}

void QuestCardModel::sortSeqAttack()
{
    // Reseeds the process-wide generator behind lrand48 from the clock, so sorts within the same
    // second draw the same numbers.
    srand48(static_cast<long>(eng::Clock::getInstance()->epochSeconds()));
    for (QuestCardSprite* card : m_questCardSpriteList) {
        // Half of the draws leave the speed alone; a quarter each give -1 and +1. This lets close
        // speeds change places: 50 and 51 can become 51 and 50. At a difference of 2 they can at
        // most tie, and from 3 on the faster card always stays ahead.
        int offset = 0;
        if (lrand48() % 2 == 1) {
            offset = lrand48() % 2 == 1 ? -1 : 1;
        }
        // Added in long long so that a speed at the int limit does not overflow before it is
        // brought back to int.
        const long long key = static_cast<long long>(card->getCurCardSpeed()) + offset;
        card->setCardSpeedForSort(QuestCardSprite::clampToInt(key));
    }
    // Sorts the member list in place, fastest first. Being stable, it leaves cards with equal keys
    // in the order they had before.
    std::stable_sort(m_questCardSpriteList.begin(), m_questCardSpriteList.end(), compareQuestCardSpritePredicate);
}

// Sets fixed sort keys instead of random ones, so the tutorial order is always the same: (1, 1)
// gives A, B, C and (1, 2) gives A, C, B. The real card speed is not touched. Cards with other
// ids, and any other pair of arguments, keep the key from before.
void QuestCardModel::sortSeqAttackForSelfTutorial(int first, int second)
{
    for (QuestCardSprite* card : m_questCardSpriteList) {
        const int cardId = card->getCardId();
        if (first == 1 && second == 1) {
            if (cardId == TutorialConfig::kTutorialCardA) {
                card->setCardSpeedForSort(3);
            } else if (cardId == TutorialConfig::kTutorialCardB) {
                card->setCardSpeedForSort(2);
            } else if (cardId == TutorialConfig::kTutorialCardC) {
                card->setCardSpeedForSort(1);
            }
        } else if (first == 1 && second == 2) {
            if (cardId == TutorialConfig::kTutorialCardA) {
                card->setCardSpeedForSort(3);
            } else if (cardId == TutorialConfig::kTutorialCardB) {
                card->setCardSpeedForSort(1);
            } else if (cardId == TutorialConfig::kTutorialCardC) {
                card->setCardSpeedForSort(2);
            }
        }
    }
    std::stable_sort(m_questCardSpriteList.begin(), m_questCardSpriteList.end(), compareQuestCardSpritePredicate);
}

bool QuestCardModel::compareQuestCardSpritePredicate(QuestCardSprite* a, QuestCardSprite* b)
{
    // Must stay a strict comparison: with >= two equal cards would each come before the other,
    // which std::stable_sort does not allow.
    return a->getCardSpeedForSort() > b->getCardSpeedForSort();
}

void QuestCardModel::assignOrderLabels()
{
    // The number moves on only for cards that can act, so the labels have no gaps: four cards with
    // the second one dead get 1, -1, 2, 3.
    int order = 1;
    for (QuestCardSprite* card : m_questCardSpriteList) {
        if (card->isDead() || !card->isActive()) {
            card->setOrderLabel(-1);
        } else {
            card->setOrderLabel(order++);
        }
    }
}

// --- random living card -------------------------------------------------------------

void QuestCardModel::genRandomSpriteIdWithAliveSprite()
{
    // Picks by the remainder of the sprite id. With ids 100 to 105 the remainders are 4, 5, 0, 1,
    // 2, 3, so a draw of 2 picks 104. If that card is dead or missing, the first living card in
    // list order is taken, which makes it likelier than the others. Without a living card the
    // result is 0.
    const int draw = corvane::ProbUtils::getRandNum() % 6;
    QuestCardSprite* firstAlive = nullptr;
    for (QuestCardSprite* card : m_questCardSpriteList) {
        if (card->isDead()) {
            continue;
        }
        if (card->getSpriteId() % 6 == draw) {
            m_genRandomSpriteId = card->getSpriteId();
            return;
        }
        if (firstAlive == nullptr) {
            firstAlive = card;
        }
    }
    m_genRandomSpriteId = firstAlive != nullptr ? firstAlive->getSpriteId() : 0;
}

int QuestCardModel::getGenRandomSpriteId() const { return m_genRandomSpriteId; }

// --- the enemies' automatic move ------------------------------------------------------

void QuestCardModel::startAutoMove(EnemyMoveLogSummary* summary, eng::Node* layer, QuestMassNormalModel* grid)
{
    // Without a log nothing is scheduled and the status stays as it was, so a caller waiting for
    // the end must not count on this call to reach it.
    if (summary == nullptr) {
        return;
    }
    // Only the pointers are kept and later ticks read them, so log, layer and grid must live until
    // the status is AUTO_MOVE_END.
    m_enemyMoveLogSummary = summary;
    m_autoMoveLayer = layer;
    m_autoMoveGrid = grid;
    m_autoMoveStatus = AUTO_MOVE_NEXT;
    m_autoMoveIndex = 0;
    schedule(&QuestCardModel::updateAutoMove, kAutoMoveInterval);
}

bool QuestCardModel::isAutoMoveStatusEnd() const { return m_autoMoveStatus == AUTO_MOVE_END; }

int QuestCardModel::getAutoMoveStatus() const { return m_autoMoveStatus; }

// Each tick does one step. While a card is moving it only checks whether that card is done;
// otherwise it starts the next entry that has a card. With no entry left, which includes an empty
// log, it sets the end status and stops its own schedule.
void QuestCardModel::updateAutoMove(float)
{
    if (m_autoMoveStatus == AUTO_MOVE_MOVING) {
        const EnemyMoveLog* entry = m_enemyMoveLogSummary->getEnemyMoveLog(m_autoMoveIndex);
        QuestCardSprite* card = entry != nullptr ? getQuestCardSpriteWithSpriteId(entry->getSpriteId()) : nullptr;
        // A card that can no longer be found counts as done, otherwise the walk would wait
        // forever. The next entry starts on a later tick, which leaves a short pause between two
        // enemies.
        if (card == nullptr || card->isOperated()) {
            ++m_autoMoveIndex;
            m_autoMoveStatus = AUTO_MOVE_NEXT;
        }
        return;
    }
    if (m_autoMoveStatus != AUTO_MOVE_NEXT) {
        return;
    }
    // Entries that name no card of this side are skipped.
    while (m_autoMoveIndex < m_enemyMoveLogSummary->getEnemyMoveLogListCount()) {
        if (startEntryMove()) {
            m_autoMoveStatus = AUTO_MOVE_MOVING;
            return;
        }
        ++m_autoMoveIndex;
    }
    m_autoMoveStatus = AUTO_MOVE_END;
    unschedule(&QuestCardModel::updateAutoMove);
}

// Starts the move of the current entry and returns at once; the actions do the rest. False means
// only that no card was found. A card that stays in place still returns true and plays its
// highlight.
bool QuestCardModel::startEntryMove()
{
    const EnemyMoveLog* entry = m_enemyMoveLogSummary->getEnemyMoveLog(m_autoMoveIndex);
    QuestCardSprite* card = entry != nullptr ? getQuestCardSpriteWithSpriteId(entry->getSpriteId()) : nullptr;
    if (card == nullptr) {
        return false;
    }
    const int from = entry->getCurrentPos();
    // Runs before the card's square is changed, so the reach is worked out from the grid as it was
    // before this move.
    showReachableSquares(card, from);

    std::vector<eng::FiniteTimeAction*> steps;
    // A destination off the board or without its square sprite: the card
    // stays where it is and the grid is left alone.
    const int destination = destinationOf(entry);
    // The square sprites are found by tag, which is their square number from 1 to MASS_COUNT. The
    // range check keeps other children of the layer from being taken for squares.
    eng::Node* target =
        m_autoMoveLayer != nullptr && destination >= 1 && destination <= QuestMassNormalModel::MASS_COUNT
            ? m_autoMoveLayer->getChildByTag(destination)
            : nullptr;
    if (target != nullptr) {
        // The old square is given up before the new one is taken, and both happen now, while the
        // sprite sets off only after the delay. The position in the model is therefore ahead of
        // the picture for about half a second.
        card->deleteCurrentMassNo(from);
        card->setCurrentMassNo(destination, QuestCardSprite::SIDE_TYPE_ENEMY);
        steps.push_back(eng::DelayTime::create(0.35f));
        steps.push_back(eng::MoveTo::create(0.2f, target->getPosition()));
    }
    eng::Node* layer = m_autoMoveLayer;
    // A moving card takes 0.35 + 0.2 + 0.35 = 0.9 seconds in all, one that stays 0.35.
    steps.push_back(eng::DelayTime::create(0.35f));
    steps.push_back(eng::CallFunc::create([layer, card] {
        if (layer != nullptr) {
            // Goes over the whole board because the list of highlighted squares is not kept.
            // Squares without a highlight are unaffected.
            for (int massNo = 1; massNo <= QuestMassNormalModel::MASS_COUNT; ++massNo) {
                if (eng::Node* square = layer->getChildByTag(massNo)) {
                    square->removeChildByTag(kMoveHighlightTag);
                }
            }
        }
        // Ending the operation is what updateAutoMove waits for, so it comes last in the sequence,
        // once the card has arrived.
        card->endOperation();
        card->changeOperateStateScale(2);
    }));
    card->runAction(eng::Sequence::createWithVector(steps));
    // Has to happen before the next tick: a card still counted as operated from an earlier turn
    // would be taken as finished while its actions are running.
    card->startOperation();
    card->changeOperateStateScale(1);
    return true;
}

void QuestCardModel::showReachableSquares(QuestCardSprite* card, int fromMassNo)
{
    // Without a layer or grid only the highlights are dropped; the caller carries on with the
    // move.
    if (m_autoMoveLayer == nullptr || m_autoMoveGrid == nullptr) {
        return;
    }
    const int moveType = card->getCardMoveType();
    const std::vector<int> reachable = m_autoMoveGrid->getCanMoveMassNoListForCross(
        fromMassNo, card->getCardMoveRange(), moveType, QuestCardSprite::SIDE_TYPE_ENEMY);
    for (int massNo : reachable) {
        // Entries of 0 in the list stand for no square and are passed over, as are squares without
        // a sprite.
        eng::Node* square = massNo != 0 ? m_autoMoveLayer->getChildByTag(massNo) : nullptr;
        if (square == nullptr) {
            continue;
        }
        eng::Sprite* highlight = eng::Sprite::create(kMoveHighlightImage);
        const eng::Size size = square->getContentSize();
        // Half the content size centres the highlight, since its position is relative to the
        // square it is added to.
        highlight->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        // Starts as a flat, invisible strip. It grows to 0.8 in 0.2 seconds while fading in to 204
        // of 255, rests for 0.1 and then shifts by 2.5, in positive y for move type 2 and negative
        // for the others.
        highlight->setScale(1.2f, 0.1f);
        highlight->setOpacity(0);
        highlight->setBlendFunc(eng::BlendFunc::ADDITIVE);
        highlight->setColor(highlightColor(moveType));
        highlight->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::FadeTo::create(0.15f, 204), eng::ScaleTo::create(0.2f, 0.8f), nullptr),
            eng::DelayTime::create(0.1f), eng::MoveBy::create(0.1f, eng::Vec2(0.0f, moveType == 2 ? 2.5f : -2.5f)),
            nullptr));
        // The tag is how the closing callback in startEntryMove finds the highlight again to
        // remove it.
        square->addChild(highlight, 100, kMoveHighlightTag);
    }
}

} // namespace velkaris
