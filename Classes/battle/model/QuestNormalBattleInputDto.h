#pragma once

#include <string>
#include <vector>

namespace velkaris {

class HttpDataNewQuestDeckArrayResponse;
class HttpDataNewQuestEnemyArrayResponse;
class HttpDataNewQuestFriendDeckArrayResponse;
class QuestStorySummary;

// What the preparation step received and chose for one quest battle, handed
// unchanged from screen to screen. It owns the answers and the two stories it
// is given (all made with new): the destructor frees them, and a setter that
// replaces one frees the one it held. Texts and the enemy list are copied on
// get and on set. No virtual destructor: final.
class QuestNormalBattleInputDto final {
public:
    QuestNormalBattleInputDto() = default;
    ~QuestNormalBattleInputDto();

    QuestNormalBattleInputDto(const QuestNormalBattleInputDto&) = delete;
    QuestNormalBattleInputDto& operator=(const QuestNormalBattleInputDto&) = delete;

    virtual bool getIsTutorialFlag() const;
    virtual void setIsTutorialFlag(bool isTutorialFlag);
    virtual bool getIsKamcord() const;
    virtual void setIsKamcord(bool isKamcord);
    virtual std::string getQuestBg() const;
    virtual void setQuestBg(std::string questBg);
    virtual int getMapId() const;
    virtual void setMapId(int mapId);
    virtual int getMissionId() const;
    virtual void setMissionId(int missionId);
    virtual std::string getBattleId() const;
    virtual void setBattleId(std::string battleId);
    virtual int getQuestId() const;
    virtual void setQuestId(int questId);
    virtual int getQuestProgressType() const;
    virtual void setQuestProgressType(int questProgressType);
    virtual std::string getFriendUserId() const;
    virtual void setFriendUserId(std::string friendUserId);
    virtual std::string getDeckId() const;
    virtual void setDeckId(std::string deckId);
    virtual HttpDataNewQuestDeckArrayResponse* getQuestDeckArray() const;
    virtual void setQuestDeckArray(HttpDataNewQuestDeckArrayResponse* questDeckArray);
    virtual HttpDataNewQuestFriendDeckArrayResponse* getQuestFriendDeckArray() const;
    virtual void setQuestFriendDeckArray(HttpDataNewQuestFriendDeckArrayResponse* questFriendDeckArray);
    // One answer per wave, in wave order.
    virtual std::vector<HttpDataNewQuestEnemyArrayResponse*> getQuestEnemyArrayList() const;
    virtual void setQuestEnemyArrayList(std::vector<HttpDataNewQuestEnemyArrayResponse*> questEnemyArrayList);
    // Null when the quest has no such story.
    virtual QuestStorySummary* getQuestStorySummaryForBeforeBattle() const;
    virtual void setQuestStorySummaryForBeforeBattle(QuestStorySummary* story);
    virtual QuestStorySummary* getQuestStorySummaryForWinBattle() const;
    virtual void setQuestStorySummaryForWinBattle(QuestStorySummary* story);

private:
    bool m_isTutorialFlag = false;
    bool m_isKamcord = false;
    std::string m_questBg;
    int m_mapId = 0;
    int m_missionId = 0;
    std::string m_battleId;
    int m_questId = 0;
    int m_questProgressType = 0;
    std::string m_friendUserId;
    std::string m_deckId;
    HttpDataNewQuestDeckArrayResponse* m_questDeckArray = nullptr;
    HttpDataNewQuestFriendDeckArrayResponse* m_questFriendDeckArray = nullptr;
    std::vector<HttpDataNewQuestEnemyArrayResponse*> m_questEnemyArrayList;
    QuestStorySummary* m_questStorySummaryForBeforeBattle = nullptr;
    QuestStorySummary* m_questStorySummaryForWinBattle = nullptr;
};

} // namespace velkaris
