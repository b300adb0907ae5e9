#pragma once

#include "battle/model/QuestCardSprite.h"
#include "platform/engine/nodes/Node.h"

#include <vector>

namespace velkaris {

class EnemyMoveLogSummary;
class QuestMassNormalModel;

// The cards of one side of a battle: it numbers them with sprite ids (100
// upwards for the player, 200 upwards for the enemies, in the order added),
// finds them, answers whole-side questions, gives the turn's attack order,
// opens and closes the side's turn, picks a random living card for the
// scripts and plays the enemies' moves from the scripts' move log. The cards
// belong to the battle layer, not to the list.
class QuestCardModel : public eng::Node {
public:
    // Autoreleased; null when init fails.
    static QuestCardModel* create(QuestCardSprite::SideType sideType);

    QuestCardModel() = default;
    ~QuestCardModel() override;
    void onEnter() override;
    void onExit() override;
    using eng::Node::init;
    virtual bool init(QuestCardSprite::SideType sideType);

    int getSeqSpriteId() const;
    // Tags the card with the next sprite id and appends it.
    void addQuestCardSprite(QuestCardSprite* card);
    int getQuestCardSpriteCnt() const;
    std::vector<QuestCardSprite*> getQuestCardSpriteList() const;
    // The first card, dead or alive, with that sprite id or square; null.
    QuestCardSprite* getQuestCardSpriteWithSpriteId(int spriteId) const;
    QuestCardSprite* getQuestCardSpriteWithCurrentMassNo(int massNo) const;
    QuestCardSprite* getQuestCardSpriteWithFirstMassNo(int massNo) const;
    // Both true for an empty side.
    bool isOperateAll() const;
    bool isDeadAll() const;
    bool isActivateMoreThanOne() const;
    std::vector<QuestCardSprite*> getAliveQuestCardSpriteList() const;
    int getAliveQuestCardSpriteListCnt() const;
    // The living cards under temptation.
    std::vector<QuestCardSprite*> getTemptationQuestCardSpriteList() const;
    int getTemptationQuestCardSpriteListCnt() const;
    void startOperateAll();
    void endOperateAll();
    void updateStatusTurnSwitch();

    // --- attack order ---------------------------------------------------------
    // Every card's order label hidden.
    void clearAttackSort();
    // Sorts by speed with a random offset of -1, 0 or +1 and numbers the cards
    // that can act from 1; the others get no number.
    void assignAttackSort();
    // The tutorial deck's fixed orders of its first and second turn.
    void tutorialAssignAttackSort1();
    void tutorialAssignAttackSort2();
    // Reseeds the generator with the time in whole seconds, then keys and
    // sorts the list.
    void sortSeqAttack();
    void sortSeqAttackForSelfTutorial(int first, int second);
    // a before b when its sort key is greater.
    static bool compareQuestCardSpritePredicate(QuestCardSprite* a, QuestCardSprite* b);

    // --- random living card -----------------------------------------------------
    void genRandomSpriteIdWithAliveSprite();
    int getGenRandomSpriteId() const;

    // --- the enemies' automatic move ----------------------------------------------
    // Plays the move log on the layer's squares (its children tagged 1 to 35)
    // every 0.2 s, one card after another; a null log starts nothing.
    void startAutoMove(EnemyMoveLogSummary* summary, eng::Node* layer, QuestMassNormalModel* grid);
    bool isAutoMoveStatusEnd() const;
    void updateAutoMove(float dt);
    int getAutoMoveStatus() const;

private:
    enum AutoMoveStatus : int { AUTO_MOVE_IDLE = 0, AUTO_MOVE_MOVING = 1, AUTO_MOVE_NEXT = 2, AUTO_MOVE_END = 3 };

    void assignOrderLabels();
    // Starts the move of log entry autoMoveIndex; false when the entry names
    // no card of this side.
    bool startEntryMove();
    void showReachableSquares(QuestCardSprite* card, int fromMassNo);

    int m_seqSpriteId = 0;
    int m_genRandomSpriteId = 0;
    std::vector<QuestCardSprite*> m_questCardSpriteList;
    eng::Node* m_autoMoveLayer = nullptr;
    int m_autoMoveStatus = AUTO_MOVE_IDLE;
    int m_autoMoveIndex = 0;
    EnemyMoveLogSummary* m_enemyMoveLogSummary = nullptr;
    QuestMassNormalModel* m_autoMoveGrid = nullptr;
};

} // namespace velkaris
