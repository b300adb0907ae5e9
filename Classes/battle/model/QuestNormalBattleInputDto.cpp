#include "battle/model/QuestNormalBattleInputDto.h"

#include <utility>

namespace velkaris {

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
    m_questDeckArray = value;
}

HttpDataNewQuestFriendDeckArrayResponse* QuestNormalBattleInputDto::getQuestFriendDeckArray() const
{
    return m_questFriendDeckArray;
}

void QuestNormalBattleInputDto::setQuestFriendDeckArray(HttpDataNewQuestFriendDeckArrayResponse* value)
{
    m_questFriendDeckArray = value;
}

std::vector<HttpDataNewQuestEnemyArrayResponse*> QuestNormalBattleInputDto::getQuestEnemyArrayList() const
{
    return m_questEnemyArrayList;
}

void QuestNormalBattleInputDto::setQuestEnemyArrayList(std::vector<HttpDataNewQuestEnemyArrayResponse*> value)
{
    m_questEnemyArrayList = std::move(value);
}

QuestStorySummary* QuestNormalBattleInputDto::getQuestStorySummaryForBeforeBattle() const
{
    return m_questStorySummaryForBeforeBattle;
}

void QuestNormalBattleInputDto::setQuestStorySummaryForBeforeBattle(QuestStorySummary* value)
{
    m_questStorySummaryForBeforeBattle = value;
}

QuestStorySummary* QuestNormalBattleInputDto::getQuestStorySummaryForWinBattle() const
{
    return m_questStorySummaryForWinBattle;
}

void QuestNormalBattleInputDto::setQuestStorySummaryForWinBattle(QuestStorySummary* value)
{
    m_questStorySummaryForWinBattle = value;
}

} // namespace velkaris
