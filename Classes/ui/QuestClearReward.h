#pragma once

#include <string>

namespace velkaris {

// One reward shown on the quest map after a cleared mission
// ("mission_item_*") or the cleared tutorial ("item_*"). The map shows only
// the picture file, of the first three rows.
struct QuestClearReward {
    QuestClearReward(std::string itemName, int itemCount, std::string itemImgPath, std::string itemImgFile);

    std::string itemName;
    int itemCount;
    std::string itemImgPath;
    std::string itemImgFile;
};

} // namespace velkaris
