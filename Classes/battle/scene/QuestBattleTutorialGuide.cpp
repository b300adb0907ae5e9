/*
 * Leads the player through the tutorial's first wave by greying all cards but the next one,
 * putting up a hand and a select frame, and starting narrations. onSelfBanner opens a turn,
 * onSelfMove shows the guide step due, and onCardMoved clears it and names the next card.
 * m_isGuideShown holds the next step back until a narration ends, a new turn opens or turn 2 moves
 * on to its next card. After the last step the end of a narration brings up the long-press hand,
 * which stays until the phase-end dialog closes.
 */
#include "battle/scene/QuestBattleTutorialGuide.h"

#include "battle/model/QuestBattleTrace.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/model/QuestMassNormalModel.h"
#include "battle/model/QuestWaveModel.h"
#include "battle/scene/QuestBattleTutorialNarrationPlayer.h"
#include "platform/effects/Player.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/nodes/Sprite.h"
#include "story/TutorialConfig.h"
#include "story/TutorialNarrationLayer.h"
#include "ui/VelkarisEffectUtils.h"

namespace velkaris {

namespace {

const int kGuideHandOrder = 22;
const int kGuideSelectBoxOrder = 19;
const float kGuideHandRise = 40.0f;

// The guide hands of wave 1: the player turn in which each step shows, its
// animation, the square of the hand and of the select frame.
struct GuideStep {
    int turn;
    const char* animation;
    int handMassNo;
    int selectMassNo;
};
// Played in order through m_guideStep and never rewound here: steps 0 to 2 belong to turn 1, steps
// 3 and 4 to turn 2.
const GuideStep kGuideSteps[] = {
    {1, "tutorial_operation/swipe2", 34, 24}, {1, "tutorial_operation/swipe2", 23, 13},
    {1, "tutorial_operation/swipe2", 32, 22}, {2, "tutorial_operation/swipe1", 24, 19},
    {2, "tutorial_operation/swipe1", 22, 17},
};
const int kGuideStepCount = static_cast<int>(sizeof(kGuideSteps) / sizeof(kGuideSteps[0]));
const int kLongTapGuideMassNo = 28;

} // namespace

void QuestBattleTutorialGuide::attach(eng::Node* screen, TutorialNarrationLayerDelegate* narrationDelegate)
{
    m_screen = screen;
    m_narrationDelegate = narrationDelegate;
}

void QuestBattleTutorialGuide::onSelfBanner(QuestWaveModel* wave)
{
    // Starting from 0 makes the first card of the turn kTutorialCardA, whatever the last turn
    // ended on.
    m_tutorialNextCardId = 0;
    activeSelfCardTutoril(wave, getNextMoveCardIdTutorial(wave));
    m_isGuideShown = false;
}

void QuestBattleTutorialGuide::onSelfMove(int selfTurnCnt)
{
    // Can be called repeatedly: it does nothing while a step is showing or the next one belongs to
    // another turn. After step 2 the index is 3, whose turn is 2, so nothing more appears in turn
    // 1.
    if (m_isGuideShown || m_guideStep < 0 || m_guideStep >= kGuideStepCount ||
        kGuideSteps[m_guideStep].turn != selfTurnCnt) {
        return;
    }
    const GuideStep& step = kGuideSteps[m_guideStep];
    putUpGuide(step.animation, step.handMassNo, step.selectMassNo);
    ++m_guideStep;
    m_isGuideShown = true;
}

// Read by the touch handler for the frames, the drag and the drop alike. In turns other than 1 and
// 2 the list is empty, so no square accepts the card.
std::vector<int> QuestBattleTutorialGuide::getCanMoveMassTutorial(const QuestWaveModel* wave,
                                                                 const QuestCardSprite* card)
{
    const int turn = wave != nullptr ? wave->getSelfTurnCnt() : 0;
    if (card == nullptr) {
        return {};
    }
    if (turn == 1) {
        return TutorialConfig::getCanMoveMassTutorial_turn1(card->getCardId());
    }
    if (turn == 2) {
        return TutorialConfig::getCanMoveMassTutorial_turn2(card->getCardId());
    }
    return {};
}

void QuestBattleTutorialGuide::onCardMoved(QuestWaveModel* wave, const QuestCardSprite* card, bool wave1)
{
    if (wave1) {
        // The third card of turn 1 and the first of turn 2 have no narration.
        const int turn = wave != nullptr ? wave->getSelfTurnCnt() : 0;
        if (turn == 1 && card->getCardId() == TutorialConfig::kTutorialCardA) {
            playTutorialNarration(TutorialNarrationLayer::E_BATTLE_NARRATION_ORDER_ATTACK_RANGE);
        } else if (turn == 1 && card->getCardId() == TutorialConfig::kTutorialCardB) {
            playTutorialNarration(TutorialNarrationLayer::E_BATTLE_NARRATION_ORDER_MULTI_TARGET);
        } else if (turn == 2 && card->getCardId() == TutorialConfig::kTutorialCardC) {
            playTutorialNarration(TutorialNarrationLayer::E_BATTLE_NARRATION_ORDER_PHASE_END);
            // Until this is set the touch handler ignores a long press in this wave, so the phase
            // cannot be ended before the last guided move.
            m_isTutorialPhaseEndEnabled = true;
        }
        activeSelfCardTutoril(wave, getNextMoveCardIdTutorial(wave));
    }
    // Stands outside the wave check, so a hand still up is also cleared by a move in a later wave.
    // The long-press hand is spared, as it waits for the dialog.
    if (m_guideStep < kLongTapGuideStep && m_guidePlayer != nullptr) {
        removeGuide();
    }
}

void QuestBattleTutorialGuide::onPhaseEndDialogOpened()
{
    // The long-press hand stays under the open dialog and is taken down by onPhaseEndDialogEnded.
    if (m_guidePlayer != nullptr && m_guideStep != kLongTapGuideStep) {
        removeGuidePlayer();
    }
}

void QuestBattleTutorialGuide::onNarrationEnded()
{
    // 5 is the index after the last entry of kGuideSteps, so this runs once both moves of turn 2
    // have been shown. Setting m_guideStep afterwards keeps a later narration from putting the
    // hand up again.
    if (m_guideStep == 5) {
        removeGuidePlayer();
        m_guidePlayer = VelkarisEffectUtils::createEffectPlayer("battle_tutorial");
        if (m_guidePlayer != nullptr) {
            const eng::Node* hand = square(kLongTapGuideMassNo);
            m_guidePlayer->setPosition((hand != nullptr ? hand->getPosition() : eng::Vec2()) +
                                       eng::Vec2(0.0f, kGuideHandRise));
            m_guidePlayer->play("tutorial_operation/long_tap", 0);
            m_screen->addChild(m_guidePlayer, kGuideHandOrder);
            QuestBattleTrace::recordGuide(kLongTapGuideMassNo, 0);
        }
        m_guideStep = kLongTapGuideStep;
    }
    // Lets onSelfMove put up the next step; in turn 1 this is what carries the guide from one card
    // to the next.
    m_isGuideShown = false;
}

void QuestBattleTutorialGuide::onPhaseEndDialogEnded()
{
    if (m_guidePlayer != nullptr && m_guideStep == kLongTapGuideStep) {
        removeGuidePlayer();
    }
}

int QuestBattleTutorialGuide::getTutorialNextCardId() const { return m_tutorialNextCardId; }

int QuestBattleTutorialGuide::getGuideStep() const { return m_guideStep; }

fx::Player* QuestBattleTutorialGuide::getGuidePlayer() const { return m_guidePlayer; }

eng::Sprite* QuestBattleTutorialGuide::getGuideSelectBox() const { return m_guideSelectBox; }

bool QuestBattleTutorialGuide::isTutorialPhaseEndEnabled() const { return m_isTutorialPhaseEndEnabled; }

void QuestBattleTutorialGuide::activeSelfCardTutoril(QuestWaveModel* wave, int cardId)
{
    QuestCardModel* own = wave != nullptr ? wave->getQuestCardSelfModel() : nullptr;
    if (own == nullptr) {
        return;
    }
    for (QuestCardSprite* card : own->getQuestCardSpriteList()) {
        // White comes first and grey may override it, so only the expected card ends up white, and
        // only if it has not moved yet.
        if (!card->isOperated()) {
            card->setColor(eng::Color3B::WHITE);
        }
        if (card->getCardId() != cardId) {
            card->setColor(eng::Color3B::GRAY);
        }
    }
}

// Each call moves the order on by one, so it may be called only once per turn start and once per
// moved card. Turn 1 goes A, B, C and back to A; turn 2 goes A, C, A and leaves out B. A card id
// outside the order stays as it is.
int QuestBattleTutorialGuide::getNextMoveCardIdTutorial(const QuestWaveModel* wave)
{
    const int turn = wave != nullptr ? wave->getSelfTurnCnt() : 0;
    if (turn == 0 || turn == 1) {
        switch (m_tutorialNextCardId) {
        case 0:
        case TutorialConfig::kTutorialCardC:
            m_tutorialNextCardId = TutorialConfig::kTutorialCardA;
            break;
        case TutorialConfig::kTutorialCardA:
            m_tutorialNextCardId = TutorialConfig::kTutorialCardB;
            break;
        case TutorialConfig::kTutorialCardB:
            m_tutorialNextCardId = TutorialConfig::kTutorialCardC;
            break;
        default:
            break;
        }
    } else if (turn == 2) {
        switch (m_tutorialNextCardId) {
        case 0:
            m_tutorialNextCardId = TutorialConfig::kTutorialCardA;
            break;
        case TutorialConfig::kTutorialCardA:
            m_tutorialNextCardId = TutorialConfig::kTutorialCardC;
            // No narration follows the first move of turn 2, so the flag that onNarrationEnded
            // would clear is cleared here to let step 4 appear.
            m_isGuideShown = false;
            break;
        case TutorialConfig::kTutorialCardC:
            m_tutorialNextCardId = TutorialConfig::kTutorialCardA;
            m_isGuideShown = false;
            break;
        default:
            break;
        }
    }
    return m_tutorialNextCardId;
}

void QuestBattleTutorialGuide::putUpGuide(const char* animation, int handMassNo, int selectMassNo)
{
    // A guide still up from an earlier step would stay for good.
    removeGuide();
    m_guidePlayer = VelkarisEffectUtils::createEffectPlayer("battle_tutorial");
    // Without a player the select frame is still put up. A square that is not found counts as (0,
    // 0), which places the hand at (0, 40).
    if (m_guidePlayer != nullptr) {
        const eng::Node* hand = square(handMassNo);
        m_guidePlayer->setPosition((hand != nullptr ? hand->getPosition() : eng::Vec2()) +
                                   eng::Vec2(0.0f, kGuideHandRise));
        m_guidePlayer->play(animation, 0, 0);
        m_screen->addChild(m_guidePlayer, kGuideHandOrder);
    }
    m_guideSelectBox = eng::Sprite::create("images/cardSelectBox.png");
    m_guideSelectBox->setScale(0.8f);
    const eng::Node* select = square(selectMassNo);
    m_guideSelectBox->setPosition(select != nullptr ? select->getPosition() : eng::Vec2());
    m_screen->addChild(m_guideSelectBox, kGuideSelectBoxOrder);
    QuestBattleTrace::recordGuide(handMassNo, selectMassNo);
}

void QuestBattleTutorialGuide::removeGuidePlayer()
{
    if (m_guidePlayer != nullptr) {
        m_guidePlayer->stop();
        m_guidePlayer->removeFromParentAndCleanup(true);
        // The screen's node tree holds the player, and other methods take a non-null pointer to
        // mean that a hand is up, so it is cleared together with the node.
        m_guidePlayer = nullptr;
    }
}

void QuestBattleTutorialGuide::removeGuide()
{
    removeGuidePlayer();
    if (m_guideSelectBox != nullptr) {
        m_guideSelectBox->removeFromParentAndCleanup(true);
        m_guideSelectBox = nullptr;
    }
}

void QuestBattleTutorialGuide::playTutorialNarration(int order)
{
    QuestBattleTutorialNarrationPlayer::getInstance()->playTutorialNarration(m_screen, order, m_narrationDelegate);
}

eng::Node* QuestBattleTutorialGuide::square(int massNo) const
{
    return m_screen != nullptr && massNo >= 1 && massNo <= QuestMassNormalModel::MASS_COUNT
               ? m_screen->getChildByTag(massNo)
               : nullptr;
}

} // namespace velkaris
