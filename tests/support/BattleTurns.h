#pragma once

// A player's turns on the battle screen, for the programs that link the
// game: each card that can still act is dragged to the free square it
// reaches nearest to an enemy, then the phase ends through its question.

#include "support/ScreenStage.h"

#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/model/QuestMassNormalModel.h"
#include "battle/scene/QuestBattlePhaseEndDialogLayer.h"
#include "battle/scene/QuestNormalBattleScene.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/Scene.h"

#include <limits>

namespace battleturns {

// The battle screen of the running scene, or null.
inline velkaris::QuestNormalBattleScene* runningBattleScreen()
{
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    for (eng::Node* child : running != nullptr ? running->getChildren() : std::vector<eng::Node*>()) {
        if (auto* screen = dynamic_cast<velkaris::QuestNormalBattleScene*>(child)) {
            return screen;
        }
    }
    return nullptr;
}

// The free square the card reaches nearest to a living enemy; 0 for none.
inline int nearestSquareToAnEnemy(velkaris::QuestNormalBattleScene* screen, velkaris::QuestCardSprite* card)
{
    velkaris::QuestMassNormalModel* grid = screen->getMassModel();
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (int massNo : grid->getCanMoveMassNoListForCross(card->getCurrentMassNo(), card->getCardMoveRange(),
                                                         card->getCardMoveType(), 1)) {
        if (grid->getSpriteIdWithMassNoAndExistsType(massNo, 1) != 0 ||
            grid->getSpriteIdWithMassNoAndExistsType(massNo, 2) != 0) {
            continue;
        }
        for (velkaris::QuestCardSprite* enemy : screen->getQuestCardEnemyModel()->getAliveQuestCardSpriteList()) {
            const float distance = screen->getChildByTag(massNo)->getPosition().getDistance(
                screen->getChildByTag(enemy->getCurrentMassNo())->getPosition());
            if (distance < bestDistance) {
                bestDistance = distance;
                best = massNo;
            }
        }
    }
    return best;
}

// One player turn; moveCards false ends the phase without a move.
inline void playTurn(velkaris::QuestNormalBattleScene* screen, bool moveCards = true)
{
    for (velkaris::QuestCardSprite* card : screen->getQuestCardSelfModel()->getAliveQuestCardSpriteList()) {
        if (!moveCards || card->isOperated() || card->isDontMoveAbnormal()) {
            continue;
        }
        const int best = nearestSquareToAnEnemy(screen, card);
        if (best == 0) {
            continue;
        }
        const eng::Vec2 from = card->getPosition();
        const eng::Vec2 to = screen->getChildByTag(best)->getPosition();
        eng::InputDriver::getInstance()->touchBegan(1, from.x, from.y);
        eng::InputDriver::getInstance()->touchMoved(1, to.x, to.y);
        eng::InputDriver::getInstance()->touchEnded(1, to.x, to.y);
        screentest::runFor(0.3);
    }
    if (!screen->getQuestCardSelfModel()->isOperateAll()) {
        screen->openPhaseEndDialog(nullptr, ui::Widget::TouchEventType::ENDED);
        for (eng::Node* child : screen->getChildren()) {
            if (dynamic_cast<velkaris::QuestBattlePhaseEndDialogLayer*>(child) != nullptr) {
                screentest::tapWidget(child, "phase_end_button");
                break;
            }
        }
    }
}

} // namespace battleturns
