/*
 * Keeps one battle card: the data from its row, its HP and turn flags, its square on the grid, and
 * the child nodes and actions that display them. init ties the card to a grid and builds the
 * balloon and labels; setCardParameters then fills in a row. The damage methods change numbers
 * only, and the display follows in a second call: attacked lowers the HP, then updateDisplayStatus
 * moves the bar and may start the death. The square number is held both here and in the grid, so a
 * move has to update the two together.
 */
#include "battle/model/QuestCardSprite.h"
#include "api/requests/HttpJsonNewQuestEnemy.h"
#include "api/requests/HttpJsonNewQuestFriendDeck.h"
#include "api/requests/VelkarisCardRowArrayResponse.h"

#include "battle/model/EffectStatausConfig.h"
#include "battle/model/QuestCardCloneDto.h"
#include "battle/model/QuestCardSkillDto.h"
#include "battle/model/QuestMassNormalModel.h"
#include "common/ui/CommonSoundManager.h"
#include "common/util/ProbUtils.h"
#include "platform/effects/Player.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/EaseCubicActionIn.h"
#include "platform/engine/actions/EaseCubicActionOut.h"
#include "platform/engine/actions/EaseElasticOut.h"
#include "platform/engine/actions/EaseQuadraticActionOut.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/FadeTo.h"
#include "platform/engine/actions/Hide.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/Place.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/Repeat.h"
#include "platform/engine/actions/RepeatForever.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Show.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/actions/TintTo.h"
#include "platform/engine/base/BlendFunc.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/base/Color4F.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/ClippingNode.h"
#include "platform/engine/nodes/DrawNode.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/textures/Label.h"
#include "platform/engine/textures/TTFConfig.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Widget.h"
#include "ui/VelkarisEffectUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace velkaris {

namespace {

const char* const kOrderFont = "fonts/Marker Felt.ttf";
const float kOrderFontSize = 32.0f;
const char* const kNameFont = "Arial";
const float kNameFontSize = 20.0f;
const char* const kFrameEffect = "battle_card_frame_emission";
const char* const kBalloonImage = "images/icon_buff_status/icon_buff_bg.png";
const char* const kWhiteDotImage = "images/common_whiteDot.png";
const char* const kDeathSound = "se/death";
// The node name of a status icon serves as its flag: "on" means the icon takes part in the
// balloon's rotation, whether or not it is visible at the moment.
const char* const kIconOn = "on";
const char* const kIconOff = "off";
const char* const kHpbarUser = "hpbar_user";
const char* const kHpbarEnemy = "hpbar_enemy";
// Tutorial cards never fall below this HP.
const int kTutorialHpFloor = 10;

// The arrow of the up and down effects, pointing up, 24 by 24.
const eng::Vec2 kArrowShape[] = {{0, 8}, {12, 24}, {24, 8}, {16, 8}, {16, 0}, {8, 0}, {8, 8}};

// Sets the process-wide state of the drand48 family, so it also affects the lrand48 draws made
// elsewhere, such as the one in getRandamMassNoWithBaseMassNo2.
void seedWithClock() { srand48(static_cast<long>(eng::Clock::getInstance()->epochSeconds())); }

// Squares are numbered from 1; 0 stands for no square and fails this test.
bool inSquareRange(int massNo) { return massNo >= 1 && massNo <= QuestMassNormalModel::MASS_COUNT; }

// Bounds-checked read shared by the skill lists and the status icons. A negative or too large
// index gives null, so callers can pass -1 for none.
template <typename T>
T* itemAt(const std::vector<T*>& items, int index)
{
    if (index < 0 || index >= static_cast<int>(items.size())) {
        return nullptr;
    }
    return items[static_cast<std::size_t>(index)];
}

} // namespace

QuestCardSprite* QuestCardSprite::create(QuestMassNormalModel* grid)
{
    // The card joins the autorelease pool only after init has succeeded. A failed one is still
    // held by this method alone, so it is deleted directly and the caller gets null.
    auto* card = new QuestCardSprite();
    if (card->init(grid)) {
        card->autorelease();
        return card;
    }
    delete card;
    return nullptr;
}

QuestCardSprite::QuestCardSprite() = default;

QuestCardSprite::~QuestCardSprite()
{
    // This list owns the skills. The turn and before lists point at the same objects, so deleting
    // through them as well would free a skill twice.
    for (QuestCardSkillDto* skill : m_questCardSkillDtoList) {
        delete skill;
    }
}

void QuestCardSprite::onEnter() { VelkarisSprite::onEnter(); }

// Sets the maximum HP but not the current HP, which keeps its value until initStatus or one of the
// HP methods changes it. Skills are appended to those already held, so a second call on the same
// card leaves both sets in the lists.
void QuestCardSprite::setCardParameters(const VelkarisCardRowArrayResponse& rows, int i)
{
    setCardId(rows.getCardId(i));
    setCardName(rows.getCardName(i));
    setCardMoveType(rows.getCardMoveType(i));
    setCardMoveRange(rows.getCardMoveRange(i));
    setCardSpeed(rows.getCardSpeed(i));
    setCardLevel(rows.getCardLevel(i));
    setCardRank(rows.getCardRank(i));
    setCardLovePt(rows.getCardLovePt(i));
    setCardAttribute(rows.getCardAttribute(i));
    setImgPath(rows.getImgPath(i));
    setImgFile(rows.getImgFile(i));
    setHpValue(rows.getHpValue(i));
    setAttackValue(rows.getAttackValue(i));
    setDefenceValue(rows.getDefenceValue(i));
    setAttackRangeType(rows.getAttackRangeType(i));
    setSpecialCompleteMagn(rows.getSpecialCompleteMagn(i));
    setChainImagePath(rows.getChainImagePath(i));
    setChainImageFile(rows.getChainImageFile(i));
    for (int j = 0; j < rows.getSkillKeyCnt(i); ++j) {
        // fromRow returns a new object and the card becomes its owner here; the destructor deletes
        // it.
        addQuestCardSkillDto(QuestCardSkillDto::fromRow(rows, i, j));
    }
}

void QuestCardSprite::setCardParameters(const HttpDataNewQuestFriendDeckArrayResponse& rows, int i)
{
    setUserId(rows.getUserId(i));
    setUserName(rows.getUserName(i));
    setFriendType(rows.getFriendType(i));
    // The cast selects the overload for plain card rows. Without it the call would match this same
    // overload again and recurse without end.
    setCardParameters(static_cast<const VelkarisCardRowArrayResponse&>(rows), i);
}

void QuestCardSprite::setCardParameters(const HttpDataNewQuestEnemyArrayResponse& rows, int i)
{
    setDropItemType(rows.getDropItemType(i));
    setDropGold(rows.getDropGold(i));
    // initStatus sets the damage cut back to 0, so calling it after this method loses the row's
    // value.
    setDamageCut(rows.getDamageCut(i));
    setCardParameters(static_cast<const VelkarisCardRowArrayResponse&>(rows), i);
}

void QuestCardSprite::onExit() { VelkarisSprite::onExit(); }

int QuestCardSprite::getBeforeMoveMassNo() const { return m_beforeMoveMassNo; }

void QuestCardSprite::setBeforeMoveMassNo(int beforeMoveMassNo) { m_beforeMoveMassNo = beforeMoveMassNo; }

std::string QuestCardSprite::getUserId() const { return m_userId; }

void QuestCardSprite::setUserId(std::string userId) { m_userId = std::move(userId); }

std::string QuestCardSprite::getUserName() const { return m_userName; }

void QuestCardSprite::setUserName(std::string userName) { m_userName = std::move(userName); }

int QuestCardSprite::getFriendType() const { return m_friendType; }

void QuestCardSprite::setFriendType(int friendType) { m_friendType = friendType; }

int QuestCardSprite::getDropItemType() const { return m_dropItemType; }

void QuestCardSprite::setDropItemType(int dropItemType) { m_dropItemType = dropItemType; }

int QuestCardSprite::getDropGold() const { return m_dropGold; }

void QuestCardSprite::setDropGold(int dropGold) { m_dropGold = dropGold; }

int QuestCardSprite::getDamageCut() const { return m_damageCut; }

void QuestCardSprite::setDamageCut(int damageCut) { m_damageCut = damageCut; }

int QuestCardSprite::getSpriteId() const { return m_spriteId; }

void QuestCardSprite::setSpriteId(int spriteId) { m_spriteId = spriteId; }

int QuestCardSprite::getCardId() const { return m_cardId; }

void QuestCardSprite::setCardId(int cardId) { m_cardId = cardId; }

std::string QuestCardSprite::getCardName() const { return m_cardName; }

void QuestCardSprite::setCardName(std::string cardName) { m_cardName = std::move(cardName); }

int QuestCardSprite::getCardMoveType() const { return m_cardMoveType; }

void QuestCardSprite::setCardMoveType(int cardMoveType) { m_cardMoveType = cardMoveType; }

int QuestCardSprite::getVarCardSpeed() const { return m_varCardSpeed; }

// A stored value of its own; getCurCardSpeed does not read it, it works with the buff and debuff
// values instead.
void QuestCardSprite::setVarCardSpeed(int varCardSpeed) { m_varCardSpeed = varCardSpeed; }

int QuestCardSprite::getCardMoveRange() const { return m_cardMoveRange; }

void QuestCardSprite::setCardMoveRange(int cardMoveRange) { m_cardMoveRange = cardMoveRange; }

int QuestCardSprite::getCardSpeed() const { return m_cardSpeed; }

void QuestCardSprite::setCardSpeed(int cardSpeed) { m_cardSpeed = cardSpeed; }

int QuestCardSprite::getCardLevel() const { return m_cardLevel; }

void QuestCardSprite::setCardLevel(int cardLevel) { m_cardLevel = cardLevel; }

int QuestCardSprite::getCardRank() const { return m_cardRank; }

void QuestCardSprite::setCardRank(int cardRank) { m_cardRank = cardRank; }

int QuestCardSprite::getCardLovePt() const { return m_cardLovePt; }

void QuestCardSprite::setCardLovePt(int cardLovePt) { m_cardLovePt = cardLovePt; }

int QuestCardSprite::getCardAttribute() const { return m_cardAttribute; }

void QuestCardSprite::setCardAttribute(int cardAttribute) { m_cardAttribute = cardAttribute; }

std::string QuestCardSprite::getImgPath() const { return m_imgPath; }

void QuestCardSprite::setImgPath(std::string imgPath) { m_imgPath = std::move(imgPath); }

std::string QuestCardSprite::getImgFile() const { return m_imgFile; }

void QuestCardSprite::setImgFile(std::string imgFile) { m_imgFile = std::move(imgFile); }

int QuestCardSprite::getHpValue() const { return m_hpValue; }

void QuestCardSprite::setHpValue(int hpValue) { m_hpValue = hpValue; }

int QuestCardSprite::getAttackValue() const { return m_attackValue; }

void QuestCardSprite::setAttackValue(int attackValue) { m_attackValue = attackValue; }

int QuestCardSprite::getDefenceValue() const { return m_defenceValue; }

void QuestCardSprite::setDefenceValue(int defenceValue) { m_defenceValue = defenceValue; }

int QuestCardSprite::getAttackRangeType() const { return m_attackRangeType; }

void QuestCardSprite::setAttackRangeType(int attackRangeType) { m_attackRangeType = attackRangeType; }

int QuestCardSprite::getAttackRangeCnt() const { return m_attackRangeCnt; }

void QuestCardSprite::setAttackRangeCnt(int attackRangeCnt) { m_attackRangeCnt = attackRangeCnt; }

int QuestCardSprite::getSpecialCompleteMagn() const { return m_specialCompleteMagn; }

void QuestCardSprite::setSpecialCompleteMagn(int specialCompleteMagn) { m_specialCompleteMagn = specialCompleteMagn; }

std::string QuestCardSprite::getChainImagePath() const { return m_chainImagePath; }

void QuestCardSprite::setChainImagePath(std::string chainImagePath) { m_chainImagePath = std::move(chainImagePath); }

std::string QuestCardSprite::getChainImageFile() const { return m_chainImageFile; }

void QuestCardSprite::setChainImageFile(std::string chainImageFile) { m_chainImageFile = std::move(chainImageFile); }

int QuestCardSprite::getCardSpeedForSort() const { return m_cardSpeedForSort; }

void QuestCardSprite::setCardSpeedForSort(int cardSpeedForSort) { m_cardSpeedForSort = cardSpeedForSort; }
bool QuestCardSprite::init(QuestMassNormalModel* grid)
{
    // The base sprite has to be ready first, because the steps below add children to this node.
    if (!VelkarisSprite::init()) {
        return false;
    }
    // The card keeps the pointer without deleting it, so the grid has to outlive the card's use of
    // it. Null is accepted: the neighbour queries then return 0 and placing the card changes only
    // its own number.
    m_questMassModel = grid;
    m_isMoving = 0;
    m_battleGaugeUi = nullptr;
    m_dropItemType = 0;
    m_dropGold = 0;
    m_attackRangeCnt = 1;
    // Builds the status balloon as well. The maximum HP has not been filled from a row yet, so the
    // current HP copied here is not the row's value.
    initStatus();
    initOrderLabel();
    initCardNameLabel();
    return true;
}

// --- side and squares -------------------------------------------------------

void QuestCardSprite::setSideType(SideType sideType) { m_sideType = sideType; }

QuestCardSprite::SideType QuestCardSprite::getSideType() const { return m_sideType; }

int QuestCardSprite::getIntSideType() const { return static_cast<int>(m_sideType); }

void QuestCardSprite::setCurrentMassNo(int massNo, int side)
{
    // 0 is let through as well as 1 to MASS_COUNT. A number outside that range is dropped without
    // a message and the card keeps its old square.
    if (massNo < 0 || massNo > QuestMassNormalModel::MASS_COUNT) {
        return;
    }
    m_currentMassNo = massNo;
    // Only the new square is written. The entry of the old one stays in the grid until
    // deleteCurrentMassNo is called for it, as blowAway does just before this call.
    if (m_questMassModel != nullptr) {
        m_questMassModel->putCharacter(massNo, side, m_spriteId);
    }
}

void QuestCardSprite::deleteCurrentMassNo(int massNo)
{
    // Clears the grid's entry only; m_currentMassNo keeps its number, so the card still knows
    // where it stood.
    if (m_questMassModel != nullptr) {
        m_questMassModel->deleteCharacter(massNo);
    }
}

int QuestCardSprite::getCurrentMassNo() const { return m_currentMassNo; }

void QuestCardSprite::setFirstMassNo(int massNo) { m_firstMassNo = massNo; }

int QuestCardSprite::getFirstMassNo() const { return m_firstMassNo; }

// Two lookups in a row: the grid gives the number of the neighbouring square, then the sprite id
// registered on that square. The top, right and down versions work the same way, and all four
// return 0 without a grid.
int QuestCardSprite::getLeftSpriteId() const
{
    if (m_questMassModel == nullptr) {
        return 0;
    }
    return m_questMassModel->getSpriteIdWithMassNo(m_questMassModel->getSimpleLeftMass(m_currentMassNo));
}

int QuestCardSprite::getTopSpriteId() const
{
    if (m_questMassModel == nullptr) {
        return 0;
    }
    return m_questMassModel->getSpriteIdWithMassNo(m_questMassModel->getSimpleUpMass(m_currentMassNo));
}

int QuestCardSprite::getRightSpriteId() const
{
    if (m_questMassModel == nullptr) {
        return 0;
    }
    return m_questMassModel->getSpriteIdWithMassNo(m_questMassModel->getSimpleRightMass(m_currentMassNo));
}

int QuestCardSprite::getDownSpriteId() const
{
    if (m_questMassModel == nullptr) {
        return 0;
    }
    return m_questMassModel->getSpriteIdWithMassNo(m_questMassModel->getSimpleDownMass(m_currentMassNo));
}

std::vector<int> QuestCardSprite::getCanMoveMassNoList() const
{
    if (m_questMassModel == nullptr) {
        return {};
    }
    // Hands the card's own square and move range to the grid, which works out the reachable
    // squares. Without a grid the list is empty.
    return m_questMassModel->getCanMoveMassNoListForCover(m_currentMassNo, m_cardMoveRange);
}

int QuestCardSprite::getRandamMassNoWithBaseMassNo(int massNo) const
{
    // Seeds before the grid is checked, so the generator is reset even when the method goes on to
    // return 0.
    seedWithClock();
    if (m_questMassModel == nullptr) {
        return 0;
    }
    std::vector<int> free;
    for (int neighbour : {m_questMassModel->getLeftMass(massNo), m_questMassModel->getUpMass(massNo),
                          m_questMassModel->getRightMass(massNo), m_questMassModel->getDownMass(massNo)}) {
        // The grid answers 0 where it has no square to offer on that side, and such sides stay out
        // of the draw.
        if (neighbour != 0) {
            free.push_back(neighbour);
        }
    }
    // Has to come before the draw, since a remainder by a size of 0 is undefined.
    if (free.empty()) {
        return 0;
    }
    // Each remaining side has one place in the list. With left and down left over, an even draw
    // gives left and an odd one gives down.
    return free[static_cast<std::size_t>(lrand48() % static_cast<long>(free.size()))];
}

int QuestCardSprite::getRandamMassNoWithCurrentMassNo() const { return getRandamMassNoWithBaseMassNo(m_currentMassNo); }

int QuestCardSprite::getRandamMassNoWithBaseMassNo2(int from, int to) const
{
    // Chooses one step from one square toward another, mixing horizontal and vertical steps at
    // random. 0 means no step: no grid, a number off the board, a target already reached or
    // adjacent, or both directions blocked.
    if (m_questMassModel == nullptr || !inSquareRange(from) || !inSquareRange(to)) {
        return 0;
    }
    const QuestMassNormalModel* grid = m_questMassModel;
    // A target on the same square or directly beside it needs no step. These checks run before the
    // draw below, so they use up no random number.
    if (to == from || to == grid->getSimpleLeftMass(from) || to == grid->getSimpleRightMass(from) ||
        to == grid->getSimpleUpMass(from) || to == grid->getSimpleDownMass(from)) {
        return 0;
    }
    // Numbers start at 1, so 1 is subtracted before the remainder: square 1 is in column 0 and
    // square COLUMN_COUNT in column COLUMN_COUNT - 1. A positive difference means the target lies
    // to the left, a negative one to the right.
    const int columnDifference =
        (from - 1) % QuestMassNormalModel::COLUMN_COUNT - (to - 1) % QuestMassNormalModel::COLUMN_COUNT;
    const long draw = lrand48() % 2;
    // Stays 0 when both squares share a column, which makes the choice below fall through to the
    // vertical step.
    int horizontal = 0;
    if (columnDifference >= 1) {
        horizontal = grid->getLeftMass(from);
    } else if (columnDifference < 0) {
        horizontal = grid->getRightMass(from);
    }
    // Square numbers, not rows: a smaller number on the same row is above.
    const int vertical = from > to ? grid->getUpMass(from) : grid->getDownMass(from);
    // The draw only decides which direction is tried first. If that one is 0 the other is
    // returned, so a card blocked on one side can still advance on the other.
    if (draw == 0) {
        return horizontal != 0 ? horizontal : vertical;
    }
    return vertical != 0 ? vertical : horizontal;
}

// --- speed --------------------------------------------------------------------

void QuestCardSprite::setBuffCardSpeed(int speed) { m_buffCardSpeed = speed; }

// Takes the reduction as a positive amount, because getCurCardSpeed subtracts it. A new value
// replaces the former one; the two do not add up.
void QuestCardSprite::setDeBuffCardSpeed(int speed) { m_deBuffCardSpeed = speed; }

void QuestCardSprite::clearVarCardSpeed()
{
    // Takes back both modifiers, so getCurCardSpeed returns the base speed again. m_varCardSpeed
    // is left as it is.
    m_buffCardSpeed = 0;
    m_deBuffCardSpeed = 0;
}

int QuestCardSprite::getCurCardSpeed() const
{
    // Base 50 with buff 10 and debuff 15 gives 45. The sum is made in long long and then clamped,
    // so extreme values cannot wrap around; the result may be negative.
    return clampToInt(static_cast<long long>(m_cardSpeed) + m_buffCardSpeed - m_deBuffCardSpeed);
}

// --- skills ---------------------------------------------------------------------

void QuestCardSprite::addQuestCardSkillDto(QuestCardSkillDto* skill)
{
    // From here on the card owns the skill and deletes it in its destructor. Adding the same
    // pointer twice would delete it twice.
    if (skill == nullptr) {
        return;
    }
    m_questCardSkillDtoList.push_back(skill);
    // Sorting happens once, at this moment, so class name and quest flag must already be set. A
    // skill that is not for quests goes into neither of the two lists but stays in the full one,
    // where index and class name still find it.
    if (skill->isTurnSkill() && skill->isQuestUseFlag()) {
        m_questCardTurnSkillDtoList.push_back(skill);
    } else if (skill->isBeforeSkill() && skill->isQuestUseFlag()) {
        m_questCardBeforeSkillDtoList.push_back(skill);
    }
}

int QuestCardSprite::getQuestCardSkillDtoListCnt() const { return static_cast<int>(m_questCardSkillDtoList.size()); }

QuestCardSkillDto* QuestCardSprite::getQuestCardSkillDto(int index) const
{
    return itemAt(m_questCardSkillDtoList, index);
}

int QuestCardSprite::getQuestCardTurnSkillDtoListCnt() const
{
    return static_cast<int>(m_questCardTurnSkillDtoList.size());
}

QuestCardSkillDto* QuestCardSprite::getQuestCardTurnSkillDto(int index) const
{
    return itemAt(m_questCardTurnSkillDtoList, index);
}

int QuestCardSprite::getQuestCardBeforeSkillDtoListCnt() const
{
    return static_cast<int>(m_questCardBeforeSkillDtoList.size());
}

QuestCardSkillDto* QuestCardSprite::getQuestCardBeforeSkillDto(int index) const
{
    return itemAt(m_questCardBeforeSkillDtoList, index);
}

bool QuestCardSprite::isHaveSkillClass(const std::string& skillClass) const
{
    return getQuestCardSkillDtoWithSkillClass(skillClass) != nullptr;
}

QuestCardSkillDto* QuestCardSprite::getQuestCardSkillDtoWithSkillClass(const std::string& skillClass) const
{
    // Compares the whole class name, unlike the substring tests used for sorting. When several
    // skills share a class, the one added first is returned.
    for (QuestCardSkillDto* skill : m_questCardSkillDtoList) {
        if (skill->getSkillClass() == skillClass) {
            return skill;
        }
    }
    return nullptr;
}

// --- status reset -----------------------------------------------------------------

void QuestCardSprite::initStatus()
{
    // Also wipes the damage cut, which clearStatus leaves alone.
    m_damageCut = 0;
    // Fills the card up to the maximum known at this moment; a later setHpValue does not raise the
    // current HP with it.
    m_curHpValue = m_hpValue;
    m_isActive = 1;
    m_isAlive = 1;
    m_isOperated = 0;
    m_restRevivalCnt = 0;
    m_buffCardSpeed = 0;
    m_deBuffCardSpeed = 0;
    // The balloon is built on the first call only; later calls just place it again.
    initStatusBalloon();
}

// Resets the turn flags, the revival count and the speed modifiers but leaves HP and the alive
// flag alone. deathAnime relies on this: it marks the card dead first, and the card has to stay
// dead through this call.
void QuestCardSprite::clearStatus()
{
    m_isActive = 1;
    m_isOperated = 0;
    m_restRevivalCnt = 0;
    m_buffCardSpeed = 0;
    m_deBuffCardSpeed = 0;
}

QuestCardAbnormalStatusSummary* QuestCardSprite::getQuestCardAbnormalStatusSummary()
{
    return &m_questCardAbnormalStatusSummary;
}

QuestCardNormalStatusSummary* QuestCardSprite::getQuestCardNormalStatusSummary()
{
    return &m_questCardNormalStatusSummary;
}

QuestCardVarEffectStatusSummary* QuestCardSprite::getQuestCardVarEffectStatusSummary()
{
    return &m_questCardVarEffectStatusSummary;
}

// --- clones -----------------------------------------------------------------------

QuestCardCloneDto* QuestCardSprite::getClone() const
{
    // The snapshot holds just the sprite id, the current HP and the alive flag. The card keeps no
    // pointer to it, so the caller has to delete it.
    auto* clone = new QuestCardCloneDto();
    clone->setSpriteId(m_spriteId);
    clone->setCurHpValue(m_curHpValue);
    clone->setAliveState(m_isAlive);
    return clone;
}

void QuestCardSprite::setCloneReflect(QuestCardCloneDto* clone, int)
{
    // A snapshot taken from another card is ignored, so a loop may offer each snapshot to each
    // card and only the matching one takes it.
    if (clone == nullptr || clone->getSpriteId() != m_spriteId) {
        return;
    }
    // Changes numbers only: neither the HP bar nor the grid is touched, so the display needs its
    // own update afterwards.
    m_curHpValue = clone->getCurHpValue();
    // Any value other than 0 is stored as 1, which keeps the flag to the two values used here.
    m_isAlive = clone->getAliveState() != 0 ? 1 : 0;
}

// --- labels, gauge, frame -------------------------------------------------------

void QuestCardSprite::initOrderLabel()
{
    const eng::TTFConfig config(kOrderFont, kOrderFontSize, eng::GlyphCollection::DYNAMIC, nullptr, true, 0);
    m_orderLabel = eng::Label::createWithTTF(config, "", eng::TextHAlignment::LEFT);
    m_orderLabel->setPosition(eng::Vec2(10.0f, 95.0f));
    m_orderLabel->setColor(eng::Color3B::WHITE);
    m_orderLabel->enableOutline(eng::Color4B::BLACK, 2);
    m_orderLabel->setDimensions(128.0f, 32.0f);
    // The anchor at the left edge keeps the first digit in place when the order grows from one
    // digit to two.
    m_orderLabel->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
    addChild(m_orderLabel, 1);
}

void QuestCardSprite::initCardNameLabel()
{
    m_cardNameLabel = eng::Label::createWithSystemFont("", kNameFont, kNameFontSize, eng::Size(0.0f, 0.0f),
                                                       eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
    m_cardNameLabel->enableOutline(eng::Color4B::BLACK, 4);
    m_cardNameLabel->enableShadow(eng::Color4B::RED, eng::Size(0.0f, -2.5f), 0);
    m_cardNameLabel->setPosition(eng::Vec2(55.0f, 80.0f));
    // Starts transparent and hidden; showCardName makes it visible and fades it in.
    m_cardNameLabel->setOpacity(0);
    m_cardNameLabel->setVisible(false);
    addChild(m_cardNameLabel, 100);
}

void QuestCardSprite::setOrderLabel(int order)
{
    if (m_orderLabel == nullptr) {
        return;
    }
    // A negative order is the way to hide the label. 0 is not special and is displayed as "0".
    if (order < 0) {
        m_orderLabel->setVisible(false);
        return;
    }
    m_orderLabel->setString(std::to_string(order));
    m_orderLabel->setVisible(true);
}

void QuestCardSprite::showCardName()
{
    // Only enemy cards show a caption, so the side has to be set before this is called. The whole
    // run lasts 1.55 s: 0.25 waiting, 0.15 rising into view, 1.0 standing and 0.15 flattening
    // away.
    if (m_sideType != SIDE_TYPE_ENEMY || m_cardNameLabel == nullptr) {
        return;
    }
    m_cardNameLabel->setString(m_cardName);
    // The label is not put back afterwards: a second caption starts where the
    // first one ended.
    m_cardNameLabel->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.25f), eng::Show::create(),
        eng::Spawn::create(eng::FadeIn::create(0.15f), eng::MoveTo::create(0.15f, eng::Vec2(55.0f, 95.0f)), nullptr),
        eng::DelayTime::create(1.0f),
        eng::Spawn::create(eng::FadeOut::create(0.15f), eng::ScaleTo::create(0.15f, 1.5f, 0.0f), nullptr),
        eng::Hide::create(), nullptr));
}

void QuestCardSprite::setBattleGaugeUi(ui::Widget* gauge)
{
    // Null detaches the gauge, after which the bar methods do nothing. Side, attribute and move
    // type are read below, so they have to be set before the gauge is attached.
    m_battleGaugeUi = gauge;
    if (gauge == nullptr) {
        return;
    }
    int kind = 0;
    if (m_cardMoveType == 3) {
        kind = 1;
    } else if (m_cardMoveType == 2) {
        kind = 2;
    }
    char name[64];
    // The child's name is made of the attribute and the kind derived from the move type. Attribute
    // 4 with move type 3 gives "elemental_41", with move type 2 "elemental_42", and with other
    // move types "elemental_40". A gauge without such a child simply shows no element.
    std::snprintf(name, sizeof name, "elemental_%d%d", m_cardAttribute, kind);
    if (eng::Node* element = gauge->getChildByName(name)) {
        element->setVisible(true);
    }
    // The gauge holds a bar for each side, and exactly one is switched on. setHpbarPercent picks
    // its bar by the same test, so the two choices must stay in step.
    const bool self = m_sideType == SIDE_TYPE_SELF;
    if (eng::Node* user = gauge->getChildByName(kHpbarUser)) {
        user->setVisible(self);
    }
    if (eng::Node* enemy = gauge->getChildByName(kHpbarEnemy)) {
        enemy->setVisible(!self);
    }
    // The frame has to exist before showColorFrame can play it, and attaching another gauge
    // replaces it with a new one.
    createFrame();
    showColorFrame();
}

void QuestCardSprite::setHpbarPercent(float percent)
{
    if (m_battleGaugeUi == nullptr) {
        return;
    }
    const char* name = m_sideType == SIDE_TYPE_SELF ? kHpbarUser : kHpbarEnemy;
    // The cast gives null for a missing child as well as for a child that is not a loading bar,
    // and the percentage is then dropped.
    if (auto* bar = dynamic_cast<ui::LoadingBar*>(m_battleGaugeUi->getChildByName(name))) {
        bar->setPercent(percent);
    }
}

void QuestCardSprite::setHpbarVisible(bool visible)
{
    if (m_battleGaugeUi != nullptr) {
        m_battleGaugeUi->setVisible(visible);
    }
}

void QuestCardSprite::createFrame()
{
    // Removes the frame of an earlier call, so that the card never carries two.
    if (m_framePlayer != nullptr) {
        m_framePlayer->removeFromParent();
        m_framePlayer = nullptr;
    }
    // A missing effect file leaves the card without a frame.
    m_framePlayer = VelkarisEffectUtils::createEffectPlayer(kFrameEffect);
    if (m_framePlayer == nullptr) {
        return;
    }
    const eng::Size size = getCardSize();
    m_framePlayer->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    // Placed at half the card's width and height, so the effect is centred for the texture the
    // card has now; a texture set later does not move it.
    addChild(m_framePlayer, 1);
    m_framePlayer->setVisible(false);
}

void QuestCardSprite::showColorFrame()
{
    if (m_framePlayer == nullptr) {
        return;
    }
    // The effect file holds one animation for each side, chosen by name, so the side has to be
    // known by now.
    m_framePlayer->play(m_sideType == SIDE_TYPE_SELF ? "player" : "enemy", 0, 0);
    m_framePlayer->setVisible(true);
}

void QuestCardSprite::hideColorFrame()
{
    if (m_framePlayer != nullptr) {
        m_framePlayer->setVisible(false);
    }
}

// --- status balloon ------------------------------------------------------------------

void QuestCardSprite::initStatusBalloon()
{
    // A point at nine tenths of the card's width and height, near the top right corner, on which
    // the balloon is centred below.
    const eng::Size spot = getCardSize() * 0.9f;
    // Balloon and icons are built once and reused. Building them again would leave the old balloon
    // attached to the card.
    if (m_statusBalloon == nullptr) {
        m_statusBalloon = VelkarisSprite::create();
        m_statusBalloon->setTexture(kBalloonImage);
        m_statusBalloon->setAnchorPoint(eng::Vec2(1.0f, 1.0f));
        addChild(m_statusBalloon, 2);
        m_statusBalloon->setVisible(false);
        const eng::Size balloonSize = m_statusBalloon->getTextureRect().size;
        m_statusIcons.clear();
        // One icon for each configured path, in the same order, because updateStateIcon uses the
        // index from EffectStatausConfig directly as a position in this list.
        for (const std::string& path : EffectStatausConfig::getImagePathList()) {
            VelkarisSprite* icon = VelkarisSprite::create();
            icon->setTexture(path);
            icon->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            // The icons all lie on the same spot in the middle of the balloon, which is why they
            // take turns instead of standing side by side.
            icon->setPosition(eng::Vec2(balloonSize.width * 0.5f, balloonSize.height * 0.5f));
            icon->setName(kIconOff);
            icon->setVisible(false);
            m_statusBalloon->addChild(icon, 1);
            m_statusIcons.push_back(icon);
        }
        m_statusIconCnt = static_cast<int>(m_statusIcons.size());
        // -1 means that no rotation is running.
        m_shownStatusIconIndex = -1;
    }
    const eng::Size balloonSize = m_statusBalloon->getTextureRect().size;
    // The balloon's anchor is its top right corner, so half its size is added to bring its centre
    // onto the spot. On a card of 100 by 100 with a balloon of 40 by 40, the corner goes to (110,
    // 110) and the centre to (90, 90).
    m_statusBalloon->setPosition(
        eng::Vec2(spot.width + balloonSize.width * 0.5f, spot.height + balloonSize.height * 0.5f));
}

void QuestCardSprite::updateStateIcon(int effectType, int direction, bool show)
{
    const int index = EffectStatausConfig::getImageIndex(effectType, direction);
    // An effect and direction without an icon give null here, and the request is ignored.
    VelkarisSprite* icon = getStatusIcon(index);
    if (icon == nullptr) {
        return;
    }
    if (show) {
        icon->setName(kIconOn);
        // Only the first icon starts the rotation. Starting it again for a second one would cut
        // short the icon now being shown.
        if (m_shownStatusIconIndex == -1) {
            m_shownStatusIconIndex = index;
            // true keeps the index just set; with false the search would begin at the icon after
            // it.
            nextStateIcon(true);
        }
        // Otherwise the icon joins the rotation when the cycle reaches it.
        return;
    }
    // Switching off an icon that is not on must leave the running rotation undisturbed.
    if (icon->getName() != kIconOn) {
        return;
    }
    icon->setVisible(false);
    icon->stopAllActions();
    // The name has to change before the search below, or this icon would still count as being on.
    icon->setName(kIconOff);
    const bool anyOn = std::any_of(m_statusIcons.begin(), m_statusIcons.end(),
                                   [](const VelkarisSprite* other) { return other->getName() == kIconOn; });
    if (VelkarisSprite* shown = getStatusIcon(m_shownStatusIconIndex)) {
        // Stops the pending callback that would otherwise advance the index a second time, next to
        // the restart below.
        shown->stopAllActions();
    }
    if (anyOn) {
        // The rotation starts again from the lowest icon that is on.
        m_shownStatusIconIndex = m_statusIconCnt - 1;
        // The index now stands on the last icon, so the first step wraps round to 0. With five
        // icons of which 1 and 3 are on, the index goes from 4 to 0 and stops at 1.
        nextStateIcon(false);
    } else {
        // Back to the idle state, so that the next icon switched on starts a new rotation.
        m_shownStatusIconIndex = -1;
        m_statusBalloon->setVisible(false);
    }
}

void QuestCardSprite::nextStateIcon(bool keepCurrent)
{
    // Covers the idle index of -1, which must not be used to read the list below.
    if (getStatusIcon(m_shownStatusIconIndex) == nullptr) {
        return;
    }
    const int start = m_shownStatusIconIndex;
    // Walks forward to the next icon that is on, hiding the ones it leaves. It ends at the latest
    // when it is back at its start, so a single icon simply follows itself and a list with none on
    // cannot loop for ever.
    do {
        VelkarisSprite* passed = m_statusIcons[static_cast<std::size_t>(m_shownStatusIconIndex)];
        passed->setVisible(false);
        passed->stopAllActions();
        // Skips the step once at most: the flag is cleared right after, so further rounds advance
        // as usual.
        if (!keepCurrent) {
            m_shownStatusIconIndex = (m_shownStatusIconIndex + 1) % m_statusIconCnt;
        }
        keepCurrent = false;
    } while (m_statusIcons[static_cast<std::size_t>(m_shownStatusIconIndex)]->getName() != kIconOn &&
             m_shownStatusIconIndex != start);

    VelkarisSprite* icon = m_statusIcons[static_cast<std::size_t>(m_shownStatusIconIndex)];
    m_statusBalloon->setVisible(true);
    icon->setVisible(true);
    // One pulse takes 0.6 s. Two of them and a pause make a round of 1.45 s, and two rounds with
    // the fades and the last pause keep an icon up for 3.55 s.
    auto* pulse = eng::Sequence::create(eng::DelayTime::create(0.2f), eng::ScaleTo::create(0.05f, 1.1f),
                                        eng::ScaleTo::create(0.35f, 1.0f), nullptr);
    auto* round = eng::Sequence::create(eng::Repeat::create(pulse, 2), eng::DelayTime::create(0.25f), nullptr);
    // The final callback calls this method again, and that is what keeps the rotation going.
    // Stopping the icon's actions therefore ends the rotation unless someone restarts it.
    icon->runAction(eng::Sequence::create(eng::FadeIn::create(0.2f), eng::Repeat::create(round, 2),
                                          eng::DelayTime::create(0.25f), eng::FadeOut::create(0.2f),
                                          eng::CallFunc::create([this] { nextStateIcon(false); }), nullptr));
}

void QuestCardSprite::allClearStateIcon()
{
    // Stopping the actions drops the callback that would show the next icon; the index of -1 then
    // lets updateStateIcon start afresh.
    for (VelkarisSprite* icon : m_statusIcons) {
        icon->setVisible(false);
        icon->setName(kIconOff);
        icon->stopAllActions();
    }
    m_shownStatusIconIndex = -1;
    if (m_statusBalloon != nullptr) {
        m_statusBalloon->setVisible(false);
    }
}

std::vector<std::string> QuestCardSprite::getUpEffectedIconPath() const
{
    // The order of the result is fixed: variable effects first, then abnormal statuses, then
    // normal ones. The down version joins its lists in the same order.
    std::vector<std::string> paths = m_questCardVarEffectStatusSummary.getUpEffectedIconPath();
    for (const std::vector<std::string>& more : {m_questCardAbnormalStatusSummary.getUpEffectedIconPath(),
                                                 m_questCardNormalStatusSummary.getUpEffectedIconPath()}) {
        paths.insert(paths.end(), more.begin(), more.end());
    }
    return paths;
}

std::vector<std::string> QuestCardSprite::getDownEffectedIconPath() const
{
    std::vector<std::string> paths = m_questCardVarEffectStatusSummary.getDownEffectedIconPath();
    for (const std::vector<std::string>& more : {m_questCardAbnormalStatusSummary.getDownEffectedIconPath(),
                                                 m_questCardNormalStatusSummary.getDownEffectedIconPath()}) {
        paths.insert(paths.end(), more.begin(), more.end());
    }
    return paths;
}

// --- HP ---------------------------------------------------------------------------

int QuestCardSprite::clampToInt(long long value)
{
    // Holds a sum to the limits of int instead of letting it wrap: 2147483648 becomes 2147483647.
    // Callers must widen to long long before they add, since clamping afterwards cannot repair an
    // overflow.
    return static_cast<int>(std::max<long long>(std::numeric_limits<int>::min(),
                                                std::min<long long>(std::numeric_limits<int>::max(), value)));
}

int QuestCardSprite::attacked(int damage)
{
    // HP 30 with damage 45 gives 0, not -15. The alive flag is not changed at 0 HP; the card dies
    // only when deathAnime or instantDeath runs, which leaves room to try a revival in between.
    const long long hp = static_cast<long long>(m_curHpValue) - damage;
    m_curHpValue = hp > 0 ? clampToInt(hp) : 0;
    return m_curHpValue;
}

int QuestCardSprite::attackedForTutorial(int damage)
{
    // HP 30 with damage 25 would leave 5 and is held at 10. A card already below the floor is
    // lifted to it, even by damage of 0.
    const long long hp = static_cast<long long>(m_curHpValue) - damage;
    m_curHpValue = hp >= kTutorialHpFloor ? clampToInt(hp) : kTutorialHpFloor;
    return m_curHpValue;
}

int QuestCardSprite::recovered(int amount)
{
    // A dead card cannot be healed; it takes a revival to bring it back. The 0 returned here is
    // not stored.
    if (isDead()) {
        return 0;
    }
    // Healing stops at the maximum: 80 of 100 plus 50 gives 100.
    m_curHpValue = clampToInt(std::min<long long>(static_cast<long long>(m_curHpValue) + amount, m_hpValue));
    return m_curHpValue;
}

int QuestCardSprite::instantDeath()
{
    // Kills without any animation and frees the square at once, while deathAnime keeps it until
    // the flash has ended. Bar, frame and visibility stay as they were.
    m_curHpValue = 0;
    m_isAlive = 0;
    deleteCurrentMassNo(m_currentMassNo);
    return 0;
}

int QuestCardSprite::getCurHpValue() const { return m_curHpValue; }

float QuestCardSprite::getHpPercent(int hp, int maxHp)
{
    // A maximum below 1 gives 0 and avoids the division by zero. The cast comes before the
    // division, so 30 of 120 gives 25 and not the 0 of an integer division.
    return maxHp < 1 ? 0.0f : static_cast<float>(hp) / static_cast<float>(maxHp) * 100.0f;
}

void QuestCardSprite::updateDisplayStatus(int mode)
{
    // Brings the bar up to date after the HP methods. Mode 1 also starts the death at 0 HP; with
    // any other mode the card stays up with an empty bar.
    setHpbarPercent(getHpPercent(m_curHpValue, m_hpValue));
    if (m_curHpValue < 1 && mode == 1) {
        deathAnime(0);
    }
}

void QuestCardSprite::updateDisplayStatus2(int a, int b)
{
    // a - (a - b): what is left of a after losing a - b, that is b.
    setHpbarPercent(getHpPercent(b, m_hpValue));
    if (a < 1) {
        deathAnime(0);
    }
}

// --- revival and flags --------------------------------------------------------------

void QuestCardSprite::addRestRevivalCnt(int count)
{
    m_restRevivalCnt = clampToInt(static_cast<long long>(m_restRevivalCnt) + count);
}

int QuestCardSprite::getRestRevivalCnt() const { return m_restRevivalCnt; }

bool QuestCardSprite::tryRevival()
{
    // Has to be asked before the death animation, because deathAnime sets the count to 0 through
    // clearStatus. Success brings back full HP and both flags; the count, the bar and the grid are
    // left to the caller.
    if (m_restRevivalCnt < 1) {
        return false;
    }
    m_isActive = 1;
    m_isAlive = 1;
    m_curHpValue = m_hpValue;
    return true;
}

bool QuestCardSprite::isDead() const { return m_isAlive == 0; }

void QuestCardSprite::doActive() { m_isActive = 1; }

void QuestCardSprite::doInActive() { m_isActive = 0; }

// Three conditions together: alive, not held by palsy, freezing or sleep, and not switched off by
// doInActive. doActive alone therefore does not free a sleeping card.
bool QuestCardSprite::isActive() const { return !isDead() && !isDontMoveAbnormal() && m_isActive == 1; }

bool QuestCardSprite::isDontMoveAbnormal() const
{
    const QuestCardAbnormalStatusSummary& statuses = m_questCardAbnormalStatusSummary;
    // A dead card answers false here even with such a status in force, so false does not mean that
    // the card can act; isActive tells that.
    return !isDead() && (statuses.getPalsy()->isAbnormalStatus() || statuses.getFreezing()->isAbnormalStatus() ||
                         statuses.getSleep()->isAbnormalStatus());
}

void QuestCardSprite::startOperation() { m_isOperated = 0; }

void QuestCardSprite::endOperation() { m_isOperated = 1; }

// A card that cannot act counts as having acted. Otherwise a side with a dead or sleeping card
// would never be finished with its turn.
bool QuestCardSprite::isOperated() const { return isActive() ? m_isOperated == 1 : true; }

void QuestCardSprite::updateStatusTurnSwitch() {}

void QuestCardSprite::changeOperateStateScale(int state)
{
    // State 1 brings the card to full size, for the player's side with a short swell to 1.1. State
    // 2 shrinks it to 0.9, and any other state sets full size without animation.
    if (state == 1) {
        if (m_sideType == SIDE_TYPE_SELF) {
            runAction(eng::Sequence::create(eng::EaseCubicActionIn::create(eng::ScaleTo::create(0.1f, 1.1f)),
                                            eng::EaseElasticOut::create(eng::ScaleTo::create(0.1f, 1.0f)), nullptr));
        } else {
            setScale(1.0f);
        }
    } else if (state == 2) {
        setScale(0.9f);
    } else {
        setScale(1.0f);
    }
}

// --- movement and hits -----------------------------------------------------------------

void QuestCardSprite::moveSprite(const eng::Vec2& position)
{
    // The flag goes up before the action starts and comes down in its callback 0.01 s later.
    // Stopping the card's actions in between would skip the callback and leave isMoving true until
    // stopSprite is called.
    m_isMoving = 1;
    runAction(eng::Sequence::create(eng::MoveTo::create(0.01f, position),
                                    eng::CallFunc::create([this] { stopSprite(); }), nullptr));
}

void QuestCardSprite::moveSprite(float x, float y) { moveSprite(eng::Vec2(x, y)); }

void QuestCardSprite::stopSprite() { m_isMoving = 0; }

bool QuestCardSprite::isMoving() const { return m_isMoving == 1; }

void QuestCardSprite::deathAnime(int)
{
    // Marked dead at the very start, so isActive and isDead already give the right answers while
    // the flash is still running.
    m_isAlive = 0;
    clearStatus();
    // Hides the running effects, and puts a convulsing card back on its square so that the flash
    // does not play off centre.
    stopAllActionLoop();
    hideColorFrame();
    setHpbarVisible(false);
    corvane::CommonSoundManager::getInstance()->playSe(kDeathSound, true);

    const eng::Size size = getCardSize();
    eng::Sprite* flash = eng::Sprite::create(kWhiteDotImage);
    const eng::Size dot = flash->getContentSize();
    flash->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    flash->setPosition(eng::Vec2(0.0f, 0.0f));
    // Stretches the dot to the card's size. If the image reports a size of 0, the card's size
    // itself serves as the factor and the division is avoided.
    flash->setScale(dot.width > 0 ? size.width / dot.width : size.width,
                    dot.height > 0 ? size.height / dot.height : size.height);
    flash->setColor(eng::Color3B::WHITE);
    flash->setOpacity(0);
    addChild(flash, 9);
    const eng::BlendFunc former = flash->getBlendFunc();
    flash->setBlendFunc(eng::BlendFunc::ADDITIVE);
    // The card keeps its square until the flash has faded out.
    flash->runAction(eng::Sequence::create(eng::FadeIn::create(0.25f), eng::CallFunc::create([this, flash, former] {
                                               // The card vanishes at the height of the flash, so
                                               // that the fading light uncovers an empty square.
                                               setOpacity(0);
                                               flash->setBlendFunc(former);
                                           }),
                                           eng::FadeOut::create(0.25f), eng::CallFunc::create([this] {
                                               setVisible(false);
                                               // Reads the square at this moment, half a second
                                               // after the start, and not the one the card had when
                                               // it died.
                                               deleteCurrentMassNo(getCurrentMassNo());
                                           }),
                                           nullptr));
}

void QuestCardSprite::damageAnime(bool strong)
{
    // The shake asks for 0.05 s but is raised to 0.25 s there, long enough for the tint of 0.1 s
    // to run its course. Tint and shake run side by side on the copy.
    eng::Sprite* copy = shakeAnime(0.05f, strong ? eng::Vec2(50.0f, 50.0f) : eng::Vec2(30.0f, 30.0f));
    if (copy != nullptr) {
        copy->runAction(eng::Sequence::create(eng::TintTo::create(0.05f, 180, 96, 96),
                                              eng::TintTo::create(0.05f, 255, 255, 255), nullptr));
    }
}

eng::Sprite* QuestCardSprite::shakeAnime(float duration, const eng::Vec2& amplitude)
{
    // A second hit during a shake replaces the copy, so that two never lie on top of each other.
    // The new copy's own chain takes over giving the card its opacity back.
    if (eng::Node* previous = getChildByTag(SHAKE_COPY_TAG)) {
        previous->stopAllActions();
        previous->removeFromParent();
    }
    const eng::Size size = getCardSize();
    eng::Sprite* copy = eng::Sprite::createWithTexture(getTexture());
    copy->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    copy->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    const eng::Size copySize = copy->getContentSize();
    // Scales the copy to the size of the card's texture rectangle, which can differ from that of
    // the whole texture.
    copy->setScale(copySize.width > 0 ? size.width / copySize.width : 1.0f,
                   copySize.height > 0 ? size.height / copySize.height : 1.0f);
    copy->setTag(SHAKE_COPY_TAG);

    duration = std::max(duration, 0.25f);
    // Whole hundredths of the amplitude; a script's huge or odd value is held
    // to what an int can count.
    auto range = [](float coordinate) {
        // An amplitude of 30 becomes 3000. The cap of one million gives 100000000 at most, which
        // still fits an int.
        const double hundredths = std::floor(std::min(1.0e6, std::max(0.0, static_cast<double>(coordinate))) * 100.0);
        return std::max(2, static_cast<int>(hundredths));
    };
    // At least 2, because half of this number is the divisor of a remainder below and must not
    // become 0.
    auto spread = [](int range) { return std::max(2, (corvane::ProbUtils::getRandNum() + 2) % range); };
    const int spreadX = spread(range(amplitude.x));
    const int spreadY = spread(range(amplitude.y));

    const eng::Vec2 base = copy->getPosition();
    const float step = duration / 5;
    // The chain is built from its end: this return to the middle comes last, and each swing is
    // inserted in front of it. With the minimum duration a step takes 0.05 s, and the six moves
    // take 0.3 s.
    std::vector<eng::FiniteTimeAction*> chain = {eng::MoveTo::create(step, base), eng::RemoveSelf::create()};
    static const int kSigns[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    const int* signs = kSigns[corvane::ProbUtils::getRandNum() % 4];
    int sx = signs[0];
    int sy = signs[1];
    for (int i = 0; i < 5; ++i) {
        // In hundredths of a unit and never less than 10, so each swing is visible. With an
        // amplitude of 30 the spread is at most 2999, its half 1499, and the swing at most 1498 +
        // 10, that is 15.08 units.
        const int dx = ((corvane::ProbUtils::getRandNum() + 2) % (spreadX / 2) + 10) * sx;
        const int dy = ((corvane::ProbUtils::getRandNum() + 2) % (spreadY / 2) + 10) * sy;
        chain.insert(chain.begin(), eng::MoveTo::create(step, base + eng::Vec2(dx * 0.01f, dy * 0.01f)));
        // Both signs flip after each swing, so the copy jumps from one side of the middle to the
        // other.
        sx = -sx;
        sy = -sy;
    }
    chain.push_back(eng::CallFunc::create([this] { setOpacity(255); }));
    copy->runAction(eng::Sequence::createWithVector(chain));
    addChild(copy, 0);
    // Hides the card itself while its copy shakes. Only the copy moves, so the card's position
    // stays right for the other actions.
    setOpacity(0);
    return copy;
}

void QuestCardSprite::blowAway(int targetMassNo)
{
    // 0 is what the square searches return when they find nothing, so their result can be passed
    // straight in.
    if (targetMassNo == 0) {
        return;
    }
    // A square off the board or without its sprite: the card stays.
    eng::Node* from = getSquareNode(m_currentMassNo);
    eng::Node* to = getSquareNode(targetMassNo);
    if (from == nullptr || to == nullptr) {
        return;
    }
    // Remembered for the callback, which runs after the flight and has to free the square the card
    // came from.
    const int before = m_currentMassNo;
    const eng::Vec2 start = from->getPosition();
    const eng::Vec2 end = to->getPosition();
    const eng::Vec2 delta = end - start;
    // Measured from the upward axis toward the right.
    const float angle = std::atan2(delta.x, delta.y);
    const float degrees = angle * 57.29578f;
    // Carries the card 50 units past the target in the direction of flight before it springs back.
    // For a push to the right the angle is 90 degrees and the offset (50, 0); for a push upward it
    // is (0, 50).
    const eng::Vec2 offset(std::sin(angle) * 50.0f, std::cos(angle) * 50.0f);
    eng::Vec2 squash(1.0f, 0.5f);
    // The card is squashed along its line of flight: narrow when it flies mostly sideways, flat
    // when it flies mostly up or down. Exactly 45 degrees counts as up or down.
    if ((degrees > 45.0f && degrees < 135.0f) || (degrees > -135.0f && degrees < -45.0f)) {
        squash = eng::Vec2(0.5f, 1.0f);
    }
    runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveTo::create(0.1f, end + offset),
                           eng::EaseQuadraticActionOut::create(eng::ScaleTo::create(0.15f, squash.x, squash.y)),
                           nullptr),
        eng::DelayTime::create(0.05f),
        eng::Spawn::create(eng::MoveTo::create(0.05f, end), eng::ScaleTo::create(0.05f, 1.0f), nullptr),
        eng::CallFunc::create([this, before, targetMassNo] {
            const int side = getIntSideType();
            // The old entry goes before the new one is written. In the other order, a target equal
            // to the old square would end up empty. Until this point the grid still shows the card
            // on its old square.
            deleteCurrentMassNo(before);
            eng::log("blowAway beforeMassNo=%d", before);
            eng::log("blowAway afterMassNo=%d", targetMassNo);
            eng::log("blowAway existsType=%d", side);
            setCurrentMassNo(targetMassNo, side);
        }),
        nullptr));
}

// --- looping effects ---------------------------------------------------------------------

void QuestCardSprite::setConvulsionsAnime()
{
    // The tag marks a running loop. Without this test a repeated call would add a second loop and
    // the shudders would overlap.
    if (getActionByTag(LOOP_ACTION_TAG_CONVULSIONS) != nullptr) {
        return;
    }
    // The callback starts the shudder as a separate action, so the delay runs beside it: one
    // shudder begins every 6 s.
    auto* loop = eng::RepeatForever::create(eng::Sequence::create(
        eng::CallFunc::create([this] { shudderAnime(1.0f, 10.0f); }), eng::DelayTime::create(6.0f), nullptr));
    loop->setTag(LOOP_ACTION_TAG_CONVULSIONS);
    runAction(loop);
}

void QuestCardSprite::shudderAnime(float duration, float amplitude)
{
    // The swings are measured from the square and not from the card, so a shudder that starts
    // while the card is displaced still ends in the right place.
    eng::Node* square = getSquareNode(m_currentMassNo);
    if (square == nullptr) {
        return;
    }
    duration = std::max(duration, 0.25f);
    // Tenths of a second, counted in double so that 1.0 s makes ten swings.
    const int swings = std::max(1, static_cast<int>(std::floor(static_cast<double>(duration) / 0.1 + 1e-6)));
    // One second gives ten swings of 0.1 s, and the closing move makes it 1.1 s in all. The
    // shortest duration, 0.25 s, gives two swings of 0.125 s.
    const float step = duration / swings;
    const eng::Vec2 base = square->getPosition();
    std::vector<eng::FiniteTimeAction*> chain = {eng::MoveTo::create(step, base)};
    for (int i = 0; i < swings; ++i) {
        // Inserted at the front, so the swing added last is played first; the return to the square
        // stays at the end.
        chain.insert(chain.begin(), eng::MoveTo::create(step, eng::Vec2(base.x + amplitude, base.y)));
        amplitude = -amplitude;
    }
    runAction(eng::Sequence::createWithVector(chain));
}

void QuestCardSprite::setBlackTasteAnime()
{
    // The overlay is created on first use and kept. Later calls find it and only make sure that
    // its loop runs and that it is visible.
    if (m_blackOverlay == nullptr) {
        const eng::Size size = getCardSize();
        m_blackOverlay = VelkarisSprite::create();
        m_blackOverlay->setTexture(kWhiteDotImage);
        const eng::Size dot = m_blackOverlay->getContentSize();
        m_blackOverlay->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        m_blackOverlay->setScale(dot.width > 0 ? size.width / dot.width : size.width,
                                 dot.height > 0 ? size.height / dot.height : size.height);
        m_blackOverlay->setColor(eng::Color3B::BLACK);
        m_blackOverlay->setOpacity(0);
        m_blackOverlay->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        addChild(m_blackOverlay, 1);
    }
    if (m_blackOverlay->getActionByTag(LOOP_ACTION_TAG_BLACK_TASTE) == nullptr) {
        // Darkens to 153 of 255, that is 60 percent, and clears again; with the two pauses one
        // round takes 3 s.
        auto* loop = eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(1.0f, 153), eng::DelayTime::create(0.5f),
                                  eng::FadeTo::create(1.0f, 0), eng::DelayTime::create(0.5f), nullptr));
        loop->setTag(LOOP_ACTION_TAG_BLACK_TASTE);
        m_blackOverlay->runAction(loop);
    }
    m_blackOverlay->setVisible(true);
}

void QuestCardSprite::setSpecularLightAnime()
{
    if (m_specularLight == nullptr) {
        const eng::Size size = getCardSize();
        const float w = size.width;
        const float h = size.height;
        m_specularLight = eng::DrawNode::create();
        // A slanted band, half a card wide at the bottom and shifted by a full width at the top.
        // For a card of 100 by 100 the corners are (0, 0), (50, 0), (150, 100) and (100, 100).
        const std::vector<eng::Vec2> band = {{0.0f, 0.0f}, {w * 0.5f, 0.0f}, {w * 1.5f, h}, {w, h}};
        m_specularLight->drawPolygon(band, eng::Color4F(1.0f, 1.0f, 1.0f, 0.6f), 0.0f,
                                     eng::Color4F(1.0f, 1.0f, 1.0f, 0.0f));
        m_specularLight->setBlendFunc(eng::BlendFunc::ADDITIVE);
        // Nothing raises the band's opacity again after its first fade.
        auto* sweep =
            eng::Sequence::create(eng::MoveTo::create(0.3f, eng::Vec2(-w * 0.5f, 0.0f)),
                                  eng::Place::create(eng::Vec2(w, 0.0f)), eng::DelayTime::create(4.0f), nullptr);
        auto* fade = eng::Sequence::create(eng::FadeOut::create(0.3f), eng::FadeTo::create(0.0f, 0),
                                           eng::DelayTime::create(4.0f), nullptr);
        auto* narrow = eng::Sequence::create(eng::ScaleTo::create(0.3f, 0.2f, 1.0f), eng::ScaleTo::create(0.3f, 1.0f),
                                             eng::DelayTime::create(4.0f), nullptr);
        auto* loop = eng::RepeatForever::create(eng::Spawn::create(sweep, fade, narrow, nullptr));
        loop->setTag(LOOP_ACTION_TAG_SPECULAR_LIGHT);
        m_specularLight->runAction(loop);
        m_specularLight->setPosition(eng::Vec2(w, 0.0f));
        m_specularLight->setAnchorPoint(eng::Vec2(0.0f, 0.0f));

        // The band starts beside the card and is wider than it, so it needs a mask in the card's
        // shape; without one the light would pass over the neighbouring squares.
        eng::DrawNode* stencil = eng::DrawNode::create();
        const std::vector<eng::Vec2> card = {{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}};
        stencil->drawPolygon(card, eng::Color4F::WHITE, 1.0f, eng::Color4F::WHITE);
        stencil->setPosition(eng::Vec2(0.0f, 0.0f));
        stencil->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
        clip->setInverted(false);
        clip->setAlphaThreshold(1.0f);
        addChild(clip, 2);
        clip->addChild(m_specularLight);
    }
    m_specularLight->setVisible(true);
}

void QuestCardSprite::setArrowEffectAnime(int type)
{
    // The type is a loop tag that also picks the arrow and its drawing order, so other tags are
    // refused here.
    if (type != LOOP_ACTION_TAG_UP_ARROW && type != LOOP_ACTION_TAG_DOWN_ARROW) {
        return;
    }
    const eng::Size size = getCardSize();
    const bool up = type == LOOP_ACTION_TAG_UP_ARROW;
    const eng::Vec2 start =
        up ? eng::Vec2(size.width - 24.0f, size.height - 44.0f) : eng::Vec2(size.width, size.height);
    // Both arrows travel 20 units. On a card of 100 by 140 the up arrow goes from (76, 96) to (76,
    // 116) and the down arrow from (100, 140) to (100, 120).
    const eng::Vec2 end =
        up ? eng::Vec2(size.width - 24.0f, size.height - 24.0f) : eng::Vec2(size.width, size.height - 20.0f);
    // A reference to the member pointer, so that the node created below is stored in the card and
    // found again on the next call.
    eng::DrawNode*& arrow = up ? m_upArrow : m_downArrow;
    if (arrow == nullptr) {
        arrow = eng::DrawNode::create();
        arrow->drawPolygon(kArrowShape, 7, up ? eng::Color4F::BLUE : eng::Color4F::RED, 0.5f, eng::Color4F::BLACK);
        if (!up) {
            arrow->setRotation(180.0f);
        }
        arrow->setPosition(start);
        addChild(arrow, type);
    }
    if (arrow->getActionByTag(type) == nullptr) {
        // Builds a new action on each call, because the sequence below needs two separate ones.
        // Each beat first resets size and place, then grows and moves for 0.75 s; two beats and
        // the pause make a round of 2.3 s.
        auto beat = [start, end] {
            return eng::Sequence::create(
                eng::Spawn::create(eng::ScaleTo::create(0.0f, 1.0f), eng::Place::create(start), nullptr),
                eng::EaseCubicActionOut::create(
                    eng::Spawn::create(eng::ScaleTo::create(0.75f, 1.25f), eng::MoveTo::create(0.75f, end), nullptr)),
                nullptr);
        };
        auto* loop =
            eng::RepeatForever::create(eng::Sequence::create(beat(), beat(), eng::DelayTime::create(0.8f), nullptr));
        loop->setTag(type);
        arrow->runAction(loop);
    }
    arrow->setVisible(true);
}

void QuestCardSprite::stopActionLoop(LOOP_ACTION_TAG_TYPE type)
{
    // Only the convulsion loop is taken off the card. The other effects are hidden while their
    // loops run on, so the matching set method finds the tag and only has to show the node again.
    switch (type) {
    case LOOP_ACTION_TAG_CONVULSIONS:
        if (getActionByTag(LOOP_ACTION_TAG_CONVULSIONS) != nullptr) {
            stopActionByTag(LOOP_ACTION_TAG_CONVULSIONS);
            if (eng::Node* square = getSquareNode(m_currentMassNo)) {
                // A shudder may have left the card beside its square, so it is put back. Off the
                // board, or without a parent, it stays where it is.
                setPosition(square->getPosition());
            }
        }
        break;
    case LOOP_ACTION_TAG_BLACK_TASTE:
        if (m_blackOverlay != nullptr && m_blackOverlay->getActionByTag(type) != nullptr) {
            m_blackOverlay->setVisible(false);
        }
        break;
    case LOOP_ACTION_TAG_SPECULAR_LIGHT:
        if (m_specularLight != nullptr && m_specularLight->getActionByTag(type) != nullptr) {
            m_specularLight->setVisible(false);
        }
        break;
    case LOOP_ACTION_TAG_DOWN_ARROW:
        if (m_downArrow != nullptr && m_downArrow->getActionByTag(type) != nullptr) {
            m_downArrow->setVisible(false);
        }
        break;
    case LOOP_ACTION_TAG_UP_ARROW:
        if (m_upArrow != nullptr && m_upArrow->getActionByTag(type) != nullptr) {
            m_upArrow->setVisible(false);
        }
        break;
    }
}

void QuestCardSprite::stopAllActionLoop()
{
    // Can be called at any time: an effect that was never started has no node or no tagged action,
    // and its case then changes nothing.
    stopActionLoop(LOOP_ACTION_TAG_SPECULAR_LIGHT);
    stopActionLoop(LOOP_ACTION_TAG_UP_ARROW);
    stopActionLoop(LOOP_ACTION_TAG_DOWN_ARROW);
    stopActionLoop(LOOP_ACTION_TAG_BLACK_TASTE);
    stopActionLoop(LOOP_ACTION_TAG_CONVULSIONS);
}

// --- display parts ---------------------------------------------------------------------------

eng::Label* QuestCardSprite::getOrderLabel() const { return m_orderLabel; }

eng::Label* QuestCardSprite::getCardNameLabel() const { return m_cardNameLabel; }

ui::Widget* QuestCardSprite::getBattleGaugeUi() const { return m_battleGaugeUi; }

fx::Player* QuestCardSprite::getFramePlayer() const { return m_framePlayer; }

VelkarisSprite* QuestCardSprite::getStatusBalloon() const { return m_statusBalloon; }

VelkarisSprite* QuestCardSprite::getStatusIcon(int index) const
{
    // Together with itemAt this covers both ends, so the idle index of -1 gives null as well.
    if (index >= m_statusIconCnt) {
        return nullptr;
    }
    return itemAt(m_statusIcons, index);
}

int QuestCardSprite::getShownStatusIconIndex() const { return m_shownStatusIconIndex; }

eng::DrawNode* QuestCardSprite::getSpecularLight() const { return m_specularLight; }

eng::DrawNode* QuestCardSprite::getUpArrow() const { return m_upArrow; }

eng::DrawNode* QuestCardSprite::getDownArrow() const { return m_downArrow; }

VelkarisSprite* QuestCardSprite::getBlackOverlay() const { return m_blackOverlay; }

eng::Node* QuestCardSprite::getSquareNode(int massNo) const
{
    // The squares are siblings of the card, tagged with their numbers under the same parent. Their
    // positions are therefore in the card's own coordinate space and can be used for its moves as
    // they are.
    eng::Node* parent = getParent();
    if (parent == nullptr || !inSquareRange(massNo)) {
        return nullptr;
    }
    return parent->getChildByTag(massNo);
}

// The size of the texture rectangle, without the node's scale. Children are placed in the card's
// unscaled space, so they still fit while changeOperateStateScale has shrunk the card.
eng::Size QuestCardSprite::getCardSize() const { return getTextureRect().size; }

} // namespace velkaris
