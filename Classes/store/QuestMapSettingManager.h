#pragma once

#include <string>

namespace velkaris {

// The quest map: there is only one, so nothing is downloaded for it.
class QuestMapSettingManager {
public:
    // The process-wide instance, created on first use.
    static QuestMapSettingManager* getInstance();

    // Returns true; nothing to set up.
    bool init(bool flag);
    // 1, whatever the mission rows' "map_id" say.
    int getMapId() const;
    // "ccs/Map1Ui_1/Map1Ui_1.json".
    std::string getMapDataPath() const;

private:
    QuestMapSettingManager() = default;
    ~QuestMapSettingManager() = default;
};

} // namespace velkaris
