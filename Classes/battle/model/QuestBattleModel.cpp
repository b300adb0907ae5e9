/*
 * Keeps the state of one quest battle and passes playback events on to the attached battle screen.
 * Treasure drops are added to saturating totals before the screen hears of them; with no screen
 * attached, queries answer with zero, the origin or null. Waves stay in the order they were added,
 * and a zero-based index picks the current one. The model holds a reference on each wave and owns
 * the grids, the saved card states and the chain summary; release gives up waves and grids, and
 * the destructor calls it again after deleting the rest.
 */
#include "battle/model/QuestBattleModel.h"

#include "battle/log/ChainResultLogSummary.h"
#include "battle/model/QuestBattleSceneDelegate.h"
#include "battle/model/QuestCardCloneDto.h"
#include "battle/model/QuestMassNormalModel.h"
#include "battle/model/QuestWaveModel.h"
#include "platform/effects/ResourceManager.h"
#include "platform/engine/base/Logging.h"

#include <limits>
#include <utility>

namespace velkaris {

namespace {

const char* const kBattleEffects[] = {
    "effects/ssbp/battle_wave/battle_wave.ssbp",
    "effects/ssbp/battle_card_frame_emission/battle_card_frame_emission.ssbp",
};

// Any state but these three counts as not won, so getWaveResult reports 0 for a wave in it.
bool isWonState(int state)
{
    return state == QuestWaveModel::WAVE_CLEAR || state == QuestWaveModel::WAVE_WON ||
           state == QuestWaveModel::QUEST_WON;
}

} // namespace

// When init fails the object is deleted directly, as it has not been put in the autorelease pool
// yet. A caller that needs the battle beyond the current pool has to retain it or give it a
// parent.
QuestBattleModel* QuestBattleModel::create()
{
    auto* battle = new QuestBattleModel();
    if (battle->init()) {
        battle->autorelease();
        return battle;
    }
    delete battle;
    return nullptr;
}

QuestBattleModel::QuestBattleModel() : m_chainResultLogSummary(ChainResultLogSummary::create())
{
    for (const char* effect : kBattleEffects) {
        fx::ResourceManager::getInstance()->addData(effect, "");
    }
}

QuestBattleModel::~QuestBattleModel()
{
    eng::log("QuestBattleModel destructor");
    delete m_chainResultLogSummary;
    clearClones(m_preserveQuestCardCloneSelfDtoList);
    clearClones(m_preserveQuestCardCloneEnemyDtoList);
    // A quest flow that never reached release leaves nothing behind either.
    release();
}

bool QuestBattleModel::init() { return eng::Node::init(); }

QuestMassNormalModel* QuestBattleModel::getQuestMassModel() const { return m_questMassModel; }

// The old grid is parked rather than deleted, so pointers to it held elsewhere stay valid until
// release. Without the second test, setting the current grid again would put it in both places and
// release would delete it twice. Passing null parks the current grid and leaves none.
void QuestBattleModel::setQuestMassModel(QuestMassNormalModel* grid)
{
    if (m_questMassModel != nullptr && m_questMassModel != grid) {
        m_formerQuestMassModels.push_back(m_questMassModel);
    }
    m_questMassModel = grid;
}

int QuestBattleModel::getMapId() const { return m_mapId; }

void QuestBattleModel::setMapId(int mapId) { m_mapId = mapId; }

int QuestBattleModel::getMissionId() const { return m_missionId; }

void QuestBattleModel::setMissionId(int missionId) { m_missionId = missionId; }

int QuestBattleModel::getQuestId() const { return m_questId; }

void QuestBattleModel::setQuestId(int questId) { m_questId = questId; }

std::string QuestBattleModel::getFriendUserId() const { return m_friendUserId; }

void QuestBattleModel::setFriendUserId(std::string friendUserId) { m_friendUserId = std::move(friendUserId); }

std::string QuestBattleModel::getDeckId() const { return m_deckId; }

void QuestBattleModel::setDeckId(std::string deckId) { m_deckId = std::move(deckId); }

int QuestBattleModel::getDropItemGoldCnt() const { return m_dropItemGoldCnt; }

void QuestBattleModel::setDropItemGoldCnt(int count) { m_dropItemGoldCnt = count; }

int QuestBattleModel::getDropItemSilverCnt() const { return m_dropItemSilverCnt; }

void QuestBattleModel::setDropItemSilverCnt(int count) { m_dropItemSilverCnt = count; }

int QuestBattleModel::getDropItemBronzeCnt() const { return m_dropItemBronzeCnt; }

void QuestBattleModel::setDropItemBronzeCnt(int count) { m_dropItemBronzeCnt = count; }

int QuestBattleModel::getDropGold() const { return m_dropGold; }

void QuestBattleModel::setDropGold(int gold) { m_dropGold = gold; }

// --- QuestBattleModelDelegate ---------------------------------------------------------

void QuestBattleModel::onDropItem(int type, int count)
{
    // Counting comes before the check for a screen, so drops are kept even when none is attached.
    // With 2 silver so far and a count of 3, the screen is told 5, not 3.
    addDropItemCnt(static_cast<DROP_ITEM_TYPE>(type), count);
    if (m_questBattleSceneDelegate == nullptr) {
        return;
    }
    switch (type) {
    case DROP_ITEM_GOLD:
        m_questBattleSceneDelegate->onDropItem(type, m_dropItemGoldCnt);
        break;
    case DROP_ITEM_SILVER:
        m_questBattleSceneDelegate->onDropItem(type, m_dropItemSilverCnt);
        break;
    case DROP_ITEM_BRONZE:
        m_questBattleSceneDelegate->onDropItem(type, m_dropItemBronzeCnt);
        break;
    // An unknown type was ignored by addDropItemCnt too, so it neither counts nor reaches the
    // screen.
    default:
        break;
    }
}

void QuestBattleModel::onDropGold(int gold)
{
    if (m_questBattleSceneDelegate != nullptr) {
        m_questBattleSceneDelegate->onDropGold(gold);
    }
}

eng::Vec2 QuestBattleModel::getDropItemIconLocation(int type)
{
    return m_questBattleSceneDelegate != nullptr ? m_questBattleSceneDelegate->getDropItemIconLocation(type)
                                                 : eng::Vec2(0.0f, 0.0f);
}

int QuestBattleModel::getAttackSortIconCnt()
{
    return m_questBattleSceneDelegate != nullptr ? m_questBattleSceneDelegate->getAttackSortIconCnt() : 0;
}

eng::Vec2 QuestBattleModel::getAttackSortIconLocation(int index)
{
    return m_questBattleSceneDelegate != nullptr ? m_questBattleSceneDelegate->getAttackSortIconLocation(index)
                                                 : eng::Vec2(0.0f, 0.0f);
}

eng::Vec2 QuestBattleModel::getHideAttackSortLocation()
{
    return m_questBattleSceneDelegate != nullptr ? m_questBattleSceneDelegate->getHideAttackSortLocation()
                                                 : eng::Vec2(0.0f, 0.0f);
}

eng::Node* QuestBattleModel::getAttackSortSprite(int number)
{
    return m_questBattleSceneDelegate != nullptr ? m_questBattleSceneDelegate->getAttackSortSprite(number) : nullptr;
}

QuestCardSprite* QuestBattleModel::getQuestCardSprite(int spriteId)
{
    return m_questBattleSceneDelegate != nullptr ? m_questBattleSceneDelegate->getQuestCardSprite(spriteId) : nullptr;
}

void QuestBattleModel::hideHeaderMenuButton()
{
    if (m_questBattleSceneDelegate != nullptr) {
        m_questBattleSceneDelegate->hideHeaderMenuButton();
    }
}

void QuestBattleModel::showHeaderMenuButton()
{
    if (m_questBattleSceneDelegate != nullptr) {
        m_questBattleSceneDelegate->showHeaderMenuButton();
    }
}

// The screen serves only as a condition here; the number itself comes from the model's own wave
// list.
int QuestBattleModel::getBattleMaxWaveVal() { return m_questBattleSceneDelegate != nullptr ? getMaxWaveNo() : 0; }

void QuestBattleModel::setQuestBattleSceneDelegate(QuestBattleSceneDelegate* delegate)
{
    m_questBattleSceneDelegate = delegate;
}

QuestBattleSceneDelegate* QuestBattleModel::getQuestBattleSceneDelegate() const { return m_questBattleSceneDelegate; }

// --- waves -----------------------------------------------------------------------------------

void QuestBattleModel::addQuestWaveModel(QuestWaveModel* wave)
{
    if (wave == nullptr) {
        return;
    }
    // Keeps the wave alive while it is in the list; release gives this reference back. Adding a
    // wave twice takes two references and two places in the order.
    wave->retain();
    m_questWaveModelList.push_back(wave);
}

int QuestBattleModel::getMaxWaveNo() const { return static_cast<int>(m_questWaveModelList.size()); }

QuestWaveModel* QuestBattleModel::getCurrentQuestWaveModel() const
{
    // nextWave does not stop at the last wave, so the index can equal the list size; that case
    // gives null here instead of reading past the end.
    if (m_currentQuestWaveIndex < 0 || m_currentQuestWaveIndex >= getMaxWaveNo()) {
        return nullptr;
    }
    return m_questWaveModelList[static_cast<std::size_t>(m_currentQuestWaveIndex)];
}

// Wave numbers start at 1 while the index starts at 0, so this is 1 from the start, even before a
// wave is added.
int QuestBattleModel::getCurrentQuestWaveNo() const { return m_currentQuestWaveIndex + 1; }

// With three waves, index 1 gives 2 < 3, so another wave follows; index 2 gives 3 < 3, so the last
// one is current.
bool QuestBattleModel::isNextWave() const { return m_currentQuestWaveIndex + 1 < getMaxWaveNo(); }

void QuestBattleModel::nextWave() { ++m_currentQuestWaveIndex; }

int QuestBattleModel::getWaveResult(int waveNo) const
{
    // Compared unsigned, so a negative number is a wave the quest lacks.
    if (static_cast<unsigned int>(waveNo) > static_cast<unsigned int>(getMaxWaveNo()) || waveNo < 1 ||
        waveNo > MAX_WAVE_COUNT) {
        return 2;
    }
    // The checks above leave only numbers from 1 to the list size, so waveNo - 1 is a valid index.
    // In a quest of three waves, number 3 reads index 2, while number 4 has already returned 2.
    return isWonState(m_questWaveModelList[static_cast<std::size_t>(waveNo - 1)]->getWaveBattleState()) ? 1 : 0;
}

QuestWaveResults QuestBattleModel::getWaveResults() const
{
    // Every slot is filled, whatever the quest's length: a quest of two waves, with only the first
    // won, gives 1 and 0 followed by 2 for the rest.
    QuestWaveResults results;
    for (int wave = 1; wave <= QuestWaveResults::kWaveCount; ++wave) {
        results.waves[static_cast<std::size_t>(wave - 1)] = getWaveResult(wave);
    }
    return results;
}

// --- drops -----------------------------------------------------------------------------------

int QuestBattleModel::addCount(int total, int count)
{
    // The sum is made in a wider type because int overflow is undefined. A total of 2147483647
    // plus 1 therefore stays at 2147483647 instead of wrapping to a negative number.
    const long long sum = static_cast<long long>(total) + count;
    if (sum > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (sum < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(sum);
}

void QuestBattleModel::addDropItemCnt(DROP_ITEM_TYPE type, int count)
{
    switch (type) {
    case DROP_ITEM_BRONZE:
        m_dropItemBronzeCnt = addCount(m_dropItemBronzeCnt, count);
        break;
    case DROP_ITEM_SILVER:
        m_dropItemSilverCnt = addCount(m_dropItemSilverCnt, count);
        break;
    case DROP_ITEM_GOLD:
        m_dropItemGoldCnt = addCount(m_dropItemGoldCnt, count);
        break;
    default:
        break;
    }
}

// Changes the total without telling the screen; onDropGold does the reverse, so gold needs both
// calls to be counted and shown.
void QuestBattleModel::addDropGold(int gold) { m_dropGold = addCount(m_dropGold, gold); }

// --- saved card states -------------------------------------------------------------------------

void QuestBattleModel::addPreserveQuestCardCloneSelfDto(QuestCardCloneDto* clone)
{
    // A null is dropped here because findClone calls through each entry without testing it.
    if (clone != nullptr) {
        m_preserveQuestCardCloneSelfDtoList.push_back(clone);
    }
}

void QuestBattleModel::addPreserveQuestCardCloneEnemyDto(QuestCardCloneDto* clone)
{
    if (clone != nullptr) {
        m_preserveQuestCardCloneEnemyDtoList.push_back(clone);
    }
}

QuestCardCloneDto* QuestBattleModel::getPreserveQuestCardCloneSelfDto(int spriteId) const
{
    return findClone(m_preserveQuestCardCloneSelfDtoList, spriteId);
}

QuestCardCloneDto* QuestBattleModel::getPreserveQuestCardCloneEnemyDto(int spriteId) const
{
    return findClone(m_preserveQuestCardCloneEnemyDtoList, spriteId);
}

void QuestBattleModel::clearPreserveQuestCardCloneSelfDtoList() { clearClones(m_preserveQuestCardCloneSelfDtoList); }

void QuestBattleModel::clearPreserveQuestCardCloneEnemyDtoList() { clearClones(m_preserveQuestCardCloneEnemyDtoList); }

// With two states of the same sprite id, the one added earlier wins. The result still belongs to
// the list and dangles once that list is cleared.
QuestCardCloneDto* QuestBattleModel::findClone(const std::vector<QuestCardCloneDto*>& clones, int spriteId)
{
    for (QuestCardCloneDto* clone : clones) {
        if (clone->getSpriteId() == spriteId) {
            return clone;
        }
    }
    return nullptr;
}

void QuestBattleModel::clearClones(std::vector<QuestCardCloneDto*>& clones)
{
    for (QuestCardCloneDto* clone : clones) {
        delete clone;
    }
    // The pointers are dangling after the deletes, so the list is emptied at once; later searches
    // find nothing and a second clear deletes nothing.
    clones.clear();
}

// Still owned by the model, which deletes it in its destructor; callers must not delete it or use
// it after that.
ChainResultLogSummary* QuestBattleModel::getChainResultLogSummary() const { return m_chainResultLogSummary; }

// Hides the engine's release of the same name, so a plain call on a battle model ends the quest
// flow and leaves its reference count alone. Lists and grid pointer are reset on the way, which is
// why the destructor can run it again without releasing anything twice.
void QuestBattleModel::release()
{
    for (QuestWaveModel* wave : m_questWaveModelList) {
        // The scheduler must not keep a wave that is about to go.
        wave->stopUpdate();
        wave->unscheduleAllCallbacks();
        wave->stopAllActions();
        wave->removeFromParent();
        // Comes last because it may destroy the wave; until then the reference from
        // addQuestWaveModel keeps it alive, even through removeFromParent. The qualified name
        // picks the engine's reference count.
        wave->eng::Ref::release();
    }
    m_questWaveModelList.clear();
    // A battle that has no grid is fine here, since deleting null does nothing.
    delete m_questMassModel;
    m_questMassModel = nullptr;
    for (QuestMassNormalModel* grid : m_formerQuestMassModels) {
        delete grid;
    }
    m_formerQuestMassModels.clear();
}

} // namespace velkaris
