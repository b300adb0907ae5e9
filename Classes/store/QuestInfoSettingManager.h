#pragma once

#include "store/QuestSettingRows.h"

#include <string>

namespace velkaris {

// The quest master rows for the rest of the run, one row per quest, filled
// from the answer of "newquest/quest". Read by row index (0 to
// getDictCnt() - 1); an index outside that range or a key the row lacks
// reads as 0 or "".
class QuestInfoSettingManager {
public:
    // The process-wide instance, created on first use.
    static QuestInfoSettingManager* getInstance();

    // Replaces every row with those of json (a JSON array of objects). False,
    // and no rows, when json is not a JSON array.
    virtual bool init(std::string json);
    void clearDict();

    int getDictCnt() const;
    int getQuestId(int i) const;
    int getMissionId(int i) const;
    int getQuestType(int i) const;
    std::string getQuestName(int i) const;
    std::string getQuestDescription(int i) const;
    int getRequireVitality(int i) const;
    std::string getStartStoryId(int i) const;
    std::string getEndStoryId(int i) const;
    std::string getQuestBg(int i) const;
    int getBeforeBattleVoiceType(int i) const;
    // "enemy_id1" to "enemy_id6" of row i: the wave (from 1) comes first.
    // 0 for a wave outside 1 to 6.
    int getEnemyId(int wave, int i) const;
    // "bgm_path1" to "bgm_path6" of row i; "" for a wave outside 1 to 6.
    std::string getBgmPath(int wave, int i) const;
    // True when questId is the last quest of type 1 of the mission in row
    // order. Rows without a mission id, quest type or quest id take no part.
    bool isLastQuest(int missionId, int questId) const;

private:
    QuestInfoSettingManager() = default;
    ~QuestInfoSettingManager() = default;

    QuestSettingRows m_rows;
};

} // namespace velkaris
