#pragma once

#include "battle/model/QuestCardAbnormalStatusSummary.h"
#include "battle/model/QuestCardNormalStatusSummary.h"
#include "battle/model/QuestCardVarEffectStatusSummary.h"
#include "platform/engine/base/Size.h"
#include "platform/engine/base/Vec2.h"
#include "ui/VelkarisSprite.h"

#include <string>
#include <vector>

namespace eng {
class DrawNode;
class Label;
class Sprite;
} // namespace eng

namespace fx {
class Player;
}

namespace ui {
class Widget;
}

namespace velkaris {

class HttpDataNewQuestEnemyArrayResponse;
class HttpDataNewQuestFriendDeckArrayResponse;
class QuestCardCloneDto;
class QuestCardSkillDto;
class QuestMassNormalModel;
class VelkarisCardRowArrayResponse;

// One card on the battle grid: its battle state (the 29 parameters of its
// card row, its HP, flags, skills and three status summaries) and the sprite
// that shows it on its square with its order number, name caption, HP
// gauge, frame effect, status balloon, hit animations and looping effects.
//
// The scripts may make a card of their own without the battle's set-up: with
// no grid, display or parent, the grid and display operations do nothing and
// answer 0, empty or null. Indexes and squares from the scripts are checked.
class QuestCardSprite : public VelkarisSprite {
public:
    enum SideType : int { SIDE_TYPE_SELF = 1, SIDE_TYPE_ENEMY = 2 };

    // The looping effects; each value is also the tag of the effect's
    // repeating action.
    enum LOOP_ACTION_TAG_TYPE : int {
        LOOP_ACTION_TAG_CONVULSIONS = 0,
        LOOP_ACTION_TAG_BLACK_TASTE = 1,
        LOOP_ACTION_TAG_SPECULAR_LIGHT = 2,
        LOOP_ACTION_TAG_DOWN_ARROW = 3,
        LOOP_ACTION_TAG_UP_ARROW = 4,
    };

    // The tag of the card's shaking copy.
    static const int SHAKE_COPY_TAG = 5656;

    // Autoreleased; null when init fails.
    static QuestCardSprite* create(QuestMassNormalModel* grid);

    QuestCardSprite();
    ~QuestCardSprite() override;
    void onEnter() override;
    void onExit() override;

    // --- the 29 parameters of the card row --------------------------------
    // Card row i's parameters and every skill of the row.
    void setCardParameters(const VelkarisCardRowArrayResponse& rows, int i);
    // The same, with the friend's or the enemy's own fields of the row.
    void setCardParameters(const HttpDataNewQuestFriendDeckArrayResponse& rows, int i);
    void setCardParameters(const HttpDataNewQuestEnemyArrayResponse& rows, int i);
    virtual int getBeforeMoveMassNo() const;
    virtual void setBeforeMoveMassNo(int beforeMoveMassNo);
    virtual std::string getUserId() const;
    virtual void setUserId(std::string userId);
    virtual std::string getUserName() const;
    virtual void setUserName(std::string userName);
    virtual int getFriendType() const;
    virtual void setFriendType(int friendType);
    virtual int getDropItemType() const;
    virtual void setDropItemType(int dropItemType);
    virtual int getDropGold() const;
    virtual void setDropGold(int dropGold);
    virtual int getDamageCut() const;
    virtual void setDamageCut(int damageCut);
    virtual int getSpriteId() const;
    virtual void setSpriteId(int spriteId);
    virtual int getCardId() const;
    virtual void setCardId(int cardId);
    virtual std::string getCardName() const;
    virtual void setCardName(std::string cardName);
    virtual int getCardMoveType() const;
    virtual void setCardMoveType(int cardMoveType);
    virtual int getVarCardSpeed() const;
    virtual void setVarCardSpeed(int varCardSpeed);
    virtual int getCardMoveRange() const;
    virtual void setCardMoveRange(int cardMoveRange);
    virtual int getCardSpeed() const;
    virtual void setCardSpeed(int cardSpeed);
    virtual int getCardLevel() const;
    virtual void setCardLevel(int cardLevel);
    virtual int getCardRank() const;
    virtual void setCardRank(int cardRank);
    virtual int getCardLovePt() const;
    virtual void setCardLovePt(int cardLovePt);
    virtual int getCardAttribute() const;
    virtual void setCardAttribute(int cardAttribute);
    virtual std::string getImgPath() const;
    virtual void setImgPath(std::string imgPath);
    virtual std::string getImgFile() const;
    virtual void setImgFile(std::string imgFile);
    virtual int getHpValue() const;
    virtual void setHpValue(int hpValue);
    virtual int getAttackValue() const;
    virtual void setAttackValue(int attackValue);
    virtual int getDefenceValue() const;
    virtual void setDefenceValue(int defenceValue);
    virtual int getAttackRangeType() const;
    virtual void setAttackRangeType(int attackRangeType);
    virtual int getAttackRangeCnt() const;
    virtual void setAttackRangeCnt(int attackRangeCnt);
    virtual int getSpecialCompleteMagn() const;
    virtual void setSpecialCompleteMagn(int specialCompleteMagn);
    virtual std::string getChainImagePath() const;
    virtual void setChainImagePath(std::string chainImagePath);
    virtual std::string getChainImageFile() const;
    virtual void setChainImageFile(std::string chainImageFile);
    virtual int getCardSpeedForSort() const;
    virtual void setCardSpeedForSort(int cardSpeedForSort);
    using VelkarisSprite::init;
    virtual bool init(QuestMassNormalModel* grid);

    // --- side and squares ---------------------------------------------------
    void setSideType(SideType sideType);
    SideType getSideType() const;
    int getIntSideType() const;
    // Stores the square (0..35) and puts the card on it in the grid with its
    // side and sprite id as they are now.
    void setCurrentMassNo(int massNo, int side);
    // Frees that square in the grid; the card's own square does not change.
    void deleteCurrentMassNo(int massNo);
    int getCurrentMassNo() const;
    void setFirstMassNo(int massNo);
    int getFirstMassNo() const;
    // The sprite id on the neighbouring square, 0 when none.
    int getLeftSpriteId() const;
    int getTopSpriteId() const;
    int getRightSpriteId() const;
    int getDownSpriteId() const;
    // The box of the card's move range around its square.
    std::vector<int> getCanMoveMassNoList() const;
    // A free neighbour of the square at random (0 when none); the generator
    // is reseeded with the time in whole seconds, so calls within the same
    // second pick alike.
    int getRandamMassNoWithBaseMassNo(int massNo) const;
    int getRandamMassNoWithCurrentMassNo() const;
    // One free step from from toward to (0 when to is from or next to it, or
    // when both ways are blocked); not reseeded.
    int getRandamMassNoWithBaseMassNo2(int from, int to) const;

    // --- speed ----------------------------------------------------------------
    void setBuffCardSpeed(int speed);
    void setDeBuffCardSpeed(int speed);
    void clearVarCardSpeed();
    // CardSpeed + buff - debuff, clamped to the int limits.
    int getCurCardSpeed() const;
    // A sum worked in 64 bits, held to the int limits.
    static int clampToInt(long long value);

    // --- skills ---------------------------------------------------------------
    // Takes ownership; a quest-usable turn skill also goes to the turn list,
    // else a quest-usable before skill to the before list.
    void addQuestCardSkillDto(QuestCardSkillDto* skill);
    int getQuestCardSkillDtoListCnt() const;
    // Null outside 0..count-1.
    QuestCardSkillDto* getQuestCardSkillDto(int index) const;
    int getQuestCardTurnSkillDtoListCnt() const;
    QuestCardSkillDto* getQuestCardTurnSkillDto(int index) const;
    int getQuestCardBeforeSkillDtoListCnt() const;
    QuestCardSkillDto* getQuestCardBeforeSkillDto(int index) const;
    bool isHaveSkillClass(const std::string& skillClass) const;
    QuestCardSkillDto* getQuestCardSkillDtoWithSkillClass(const std::string& skillClass) const;

    // --- status reset ---------------------------------------------------------
    // DamageCut 0, full HP, active, alive, not operated, no revival, no speed
    // changes, then the status balloon.
    void initStatus();
    // Active, not operated, no revival, no speed changes; HP and alive stay.
    void clearStatus();
    QuestCardAbnormalStatusSummary* getQuestCardAbnormalStatusSummary();
    QuestCardNormalStatusSummary* getQuestCardNormalStatusSummary();
    QuestCardVarEffectStatusSummary* getQuestCardVarEffectStatusSummary();

    // --- clones ---------------------------------------------------------------
    // A new record owned by the caller.
    QuestCardCloneDto* getClone() const;
    // Takes the clone's HP and alive state when its sprite id is the card's.
    void setCloneReflect(QuestCardCloneDto* clone, int unused);

    // --- labels, gauge, frame ---------------------------------------------------
    // Negative: hidden; otherwise the number.
    void setOrderLabel(int order);
    // Enemies only: the name caption rises and fades over 1.55 s.
    void showCardName();
    // The card's gauge from the battle gauge layout (not owned): element
    // icon, the side's HP bar, then the frame effect.
    void setBattleGaugeUi(ui::Widget* gauge);
    void setHpbarPercent(float percent);
    // hp as a share of maxHp, in percent; 0 without a positive maximum.
    static float getHpPercent(int hp, int maxHp);
    void setHpbarVisible(bool visible);
    void createFrame();
    void showColorFrame();
    void hideColorFrame();

    // --- status balloon ---------------------------------------------------------
    void initStatusBalloon();
    // Switches the icon of a var-effect record's kind and direction on or off.
    void updateStateIcon(int effectType, int direction, bool show);
    // Shows the next icon that is on for its 3.55 s turn.
    void nextStateIcon(bool keepCurrent);
    void allClearStateIcon();
    // The var-effect icons, then the abnormal, then the normal status's.
    std::vector<std::string> getUpEffectedIconPath() const;
    std::vector<std::string> getDownEffectedIconPath() const;

    // --- HP -------------------------------------------------------------------
    // Each returns the new HP. attacked never goes below 0 and has no cap;
    // attackedForTutorial never leaves less than 10.
    int attacked(int damage);
    int attackedForTutorial(int damage);
    // A dead card answers 0 and keeps its HP; otherwise capped at HpValue.
    int recovered(int amount);
    // HP 0, dead, square freed; no animation.
    int instantDeath();
    int getCurHpValue() const;
    // Fills the HP bar; mode 1 with no HP left starts the death.
    void updateDisplayStatus(int mode);
    void updateDisplayStatus2(int a, int b);

    // --- revival and flags ------------------------------------------------------
    void addRestRevivalCnt(int count);
    int getRestRevivalCnt() const;
    // Full HP and alive while a revival is left; the count is not lowered and
    // the card is not put back on the grid.
    bool tryRevival();
    bool isDead() const;
    void doActive();
    void doInActive();
    // Alive, not paralysed, frozen or asleep, and the active flag set.
    bool isActive() const;
    bool isDontMoveAbnormal() const;
    void startOperation();
    void endOperation();
    // A card that cannot act counts as operated.
    bool isOperated() const;
    void updateStatusTurnSwitch();
    // 1: the card's turn begins (the player's cards bounce), 2: it has acted.
    void changeOperateStateScale(int state);

    // --- movement and hits ------------------------------------------------------
    // The sprite only; the caller updates the grid.
    void moveSprite(const eng::Vec2& position);
    void moveSprite(float x, float y);
    void stopSprite();
    bool isMoving() const;
    // The white flash of 0.5 s; the square stays occupied until its end.
    void deathAnime(int unused);
    void damageAnime(bool strong);
    // A copy of the card (tag 5656) swings about its centre while the card
    // itself is hidden; the copy removes itself and the card shows again.
    eng::Sprite* shakeAnime(float duration, const eng::Vec2& amplitude);
    // The knock-back to that square over 0.25 s; the grid follows at the end.
    void blowAway(int targetMassNo);

    // --- looping effects --------------------------------------------------------
    void setConvulsionsAnime();
    void shudderAnime(float duration, float amplitude);
    void setBlackTasteAnime();
    void setSpecularLightAnime();
    // 4 the up arrow, 3 the down arrow; nothing for any other type.
    void setArrowEffectAnime(int type);
    void stopActionLoop(LOOP_ACTION_TAG_TYPE type);
    void stopAllActionLoop();

    // For tests and the card status pop-up: the display parts.
    eng::Label* getOrderLabel() const;
    eng::Label* getCardNameLabel() const;
    ui::Widget* getBattleGaugeUi() const;
    fx::Player* getFramePlayer() const;
    VelkarisSprite* getStatusBalloon() const;
    VelkarisSprite* getStatusIcon(int index) const;
    int getShownStatusIconIndex() const;
    eng::DrawNode* getSpecularLight() const;
    eng::DrawNode* getUpArrow() const;
    eng::DrawNode* getDownArrow() const;
    VelkarisSprite* getBlackOverlay() const;

private:
    void initOrderLabel();
    void initCardNameLabel();
    // The square sprite the card stands on (its parent's child tagged with
    // the square), null when there is none.
    eng::Node* getSquareNode(int massNo) const;
    eng::Size getCardSize() const;

    int m_isMoving = 0;
    int m_isOperated = 0;
    int m_isAlive = 0;
    int m_isActive = 0;
    SideType m_sideType = SIDE_TYPE_SELF;
    int m_currentMassNo = 0;
    int m_firstMassNo = 0;
    int m_restRevivalCnt = 0;
    QuestMassNormalModel* m_questMassModel = nullptr;
    ui::Widget* m_battleGaugeUi = nullptr;
    std::vector<QuestCardSkillDto*> m_questCardSkillDtoList;
    std::vector<QuestCardSkillDto*> m_questCardTurnSkillDtoList;
    std::vector<QuestCardSkillDto*> m_questCardBeforeSkillDtoList;
    eng::Label* m_orderLabel = nullptr;
    int m_curHpValue = 0;
    int m_buffCardSpeed = 0;
    int m_deBuffCardSpeed = 0;
    QuestCardVarEffectStatusSummary m_questCardVarEffectStatusSummary;
    QuestCardNormalStatusSummary m_questCardNormalStatusSummary;
    QuestCardAbnormalStatusSummary m_questCardAbnormalStatusSummary;
    fx::Player* m_framePlayer = nullptr;
    eng::DrawNode* m_specularLight = nullptr;
    eng::DrawNode* m_upArrow = nullptr;
    eng::DrawNode* m_downArrow = nullptr;
    VelkarisSprite* m_blackOverlay = nullptr;
    int m_statusIconCnt = 20;
    VelkarisSprite* m_statusBalloon = nullptr;
    std::vector<VelkarisSprite*> m_statusIcons;
    int m_shownStatusIconIndex = -1;
    eng::Label* m_cardNameLabel = nullptr;

    int m_beforeMoveMassNo = 0;
    std::string m_userId;
    std::string m_userName;
    int m_friendType = 0;
    int m_dropItemType = 0;
    int m_dropGold = 0;
    int m_damageCut = 0;
    int m_spriteId = 0;
    int m_cardId = 0;
    std::string m_cardName;
    int m_cardMoveType = 0;
    int m_varCardSpeed = 0;
    int m_cardMoveRange = 0;
    int m_cardSpeed = 0;
    int m_cardLevel = 0;
    int m_cardRank = 0;
    int m_cardLovePt = 0;
    int m_cardAttribute = 0;
    std::string m_imgPath;
    std::string m_imgFile;
    int m_hpValue = 0;
    int m_attackValue = 0;
    int m_defenceValue = 0;
    int m_attackRangeType = 0;
    int m_attackRangeCnt = 0;
    int m_specialCompleteMagn = 0;
    std::string m_chainImagePath;
    std::string m_chainImageFile;
    int m_cardSpeedForSort = 0;
};

} // namespace velkaris
