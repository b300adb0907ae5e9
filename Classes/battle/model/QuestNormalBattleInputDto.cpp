/*
 * Carries the settings and server answers a normal battle starts from, and owns the deck, friend
 * deck, enemy and story objects handed to it. Passing an object to a setter transfers ownership:
 * the previous one is deleted when replaced, and the last one when the input is destroyed. The
 * getters for these objects return borrowed pointers, which dangle after that. Plain values are
 * simply stored and returned.
 */
#include "battle/model/QuestNormalBattleInputDto.h"

#include "api/requests/HttpJsonNewQuestDeck.h"
#include "api/requests/HttpJsonNewQuestEnemy.h"
#include "api/requests/HttpJsonNewQuestFriendDeck.h"
#include "story/QuestStorySummary.h"

#include <algorithm>
#include <utility>

namespace velkaris {

namespace {

// Keeps value in held, freeing what held had unless it is the same object.
template <class T>
void replaceOwned(T*& held, T* value)
{
    // Without this test, setting the object already held would delete it and keep a dangling
    // pointer. The comparison covers one field only, so the same object must not be given to two
    // fields, such as both story summaries, or it would be deleted twice. T must be a complete
    // type here for its destructor to run.
    if (held != value) {
        delete held;
        held = value;
    }
}

} // namespace

QuestNormalBattleInputDto::~QuestNormalBattleInputDto()
{
    // Passing null or an empty list through the setters reuses their freeing rules, including the
    // handling of repeated enemy entries.
    setQuestDeckArray(nullptr);
    setQuestFriendDeckArray(nullptr);
    setQuestEnemyArrayList({});
    setQuestStorySummaryForBeforeBattle(nullptr);
    setQuestStorySummaryForWinBattle(nullptr);
}

bool QuestNormalBattleInputDto::getIsTutorialFlag() const { return m_isTutorialFlag; }

void QuestNormalBattleInputDto::setIsTutorialFlag(bool value) { m_isTutorialFlag = value; }

bool QuestNormalBattleInputDto::getIsKamcord() const { return m_isKamcord; }

void QuestNormalBattleInputDto::setIsKamcord(bool value) { m_isKamcord = value; }

std::string QuestNormalBattleInputDto::getQuestBg() const { return m_questBg; }

void QuestNormalBattleInputDto::setQuestBg(std::string value) { m_questBg = std::move(value); }

int QuestNormalBattleInputDto::getMapId() const { return m_mapId; }

void QuestNormalBattleInputDto::setMapId(int value) { m_mapId = value; }

int QuestNormalBattleInputDto::getMissionId() const { return m_missionId; }

void QuestNormalBattleInputDto::setMissionId(int value) { m_missionId = value; }

std::string QuestNormalBattleInputDto::getBattleId() const { return m_battleId; }

void QuestNormalBattleInputDto::setBattleId(std::string value) { m_battleId = std::move(value); }

int QuestNormalBattleInputDto::getQuestId() const { return m_questId; }

void QuestNormalBattleInputDto::setQuestId(int value) { m_questId = value; }

int QuestNormalBattleInputDto::getQuestProgressType() const { return m_questProgressType; }

void QuestNormalBattleInputDto::setQuestProgressType(int value) { m_questProgressType = value; }

std::string QuestNormalBattleInputDto::getFriendUserId() const { return m_friendUserId; }

void QuestNormalBattleInputDto::setFriendUserId(std::string value) { m_friendUserId = std::move(value); }

std::string QuestNormalBattleInputDto::getDeckId() const { return m_deckId; }

void QuestNormalBattleInputDto::setDeckId(std::string value) { m_deckId = std::move(value); }

HttpDataNewQuestDeckArrayResponse* QuestNormalBattleInputDto::getQuestDeckArray() const { return m_questDeckArray; }

void QuestNormalBattleInputDto::setQuestDeckArray(HttpDataNewQuestDeckArrayResponse* value)
{
    replaceOwned(m_questDeckArray, value);
}

HttpDataNewQuestFriendDeckArrayResponse* QuestNormalBattleInputDto::getQuestFriendDeckArray() const
{
    return m_questFriendDeckArray;
}

void QuestNormalBattleInputDto::setQuestFriendDeckArray(HttpDataNewQuestFriendDeckArrayResponse* value)
{
    replaceOwned(m_questFriendDeckArray, value);
}

// Returns a copy of the list but not of the answers: changing the copy leaves this object's list
// alone, while the pointers still refer to the answers owned here.
std::vector<HttpDataNewQuestEnemyArrayResponse*> QuestNormalBattleInputDto::getQuestEnemyArrayList() const
{
    return m_questEnemyArrayList;
}

void QuestNormalBattleInputDto::setQuestEnemyArrayList(std::vector<HttpDataNewQuestEnemyArrayResponse*> value)
{
    // An answer may stand for several waves: each is freed once.
    for (auto held = m_questEnemyArrayList.begin(); held != m_questEnemyArrayList.end(); ++held) {
        // Skips an answer that the new list also contains, or that stood earlier in the old list
        // and was dealt with there. Replacing {A, A, B} with {B} deletes A once and keeps B.
        const bool keptOrFreed = std::find(value.begin(), value.end(), *held) != value.end() ||
                                 std::find(m_questEnemyArrayList.begin(), held, *held) != held;
        if (!keptOrFreed) {
            delete *held;
        }
    }
    // Must come after the loop, which needs both the old and the new list intact.
    m_questEnemyArrayList = std::move(value);
}

QuestStorySummary* QuestNormalBattleInputDto::getQuestStorySummaryForBeforeBattle() const
{
    return m_questStorySummaryForBeforeBattle;
}

void QuestNormalBattleInputDto::setQuestStorySummaryForBeforeBattle(QuestStorySummary* value)
{
    replaceOwned(m_questStorySummaryForBeforeBattle, value);
}

QuestStorySummary* QuestNormalBattleInputDto::getQuestStorySummaryForWinBattle() const
{
    return m_questStorySummaryForWinBattle;
}

void QuestNormalBattleInputDto::setQuestStorySummaryForWinBattle(QuestStorySummary* value)
{
    replaceOwned(m_questStorySummaryForWinBattle, value);
}

} // namespace velkaris
