#pragma once

#include "store/QuestSettingRows.h"

#include <string>

namespace velkaris {

// The mission master rows for the rest of the run, one row per mission (a
// spot on the quest map that groups quests), filled from the answer of
// "newquest/mission". Read by row index (0 to getDictCnt() - 1); an index
// outside that range or a key the row lacks reads as 0 or "".
class QuestMissionSettingManager {
public:
    // The process-wide instance, created on first use.
    static QuestMissionSettingManager* getInstance();

    // Replaces every row with those of json (a JSON array of objects). False,
    // and no rows, when json is not a JSON array.
    virtual bool init(std::string json);
    void clearDict();

    int getDictCnt() const;
    int getMissionId(int i) const;
    std::string getMissionName(int i) const;
    std::string getMissionName1(int i) const;
    std::string getMissionName2(int i) const;
    int getMapId(int i) const;
    std::string getMissionButtonLayoutId(int i) const;
    std::string getMissionRoadId(int i) const;

private:
    QuestMissionSettingManager() = default;
    ~QuestMissionSettingManager() = default;

    QuestSettingRows m_rows;
};

} // namespace velkaris
