/*
 * Builds a reward by moving its by-value strings into the fields, so a caller that passes
 * temporaries pays for no string copy.
 */
#include "ui/QuestClearReward.h"

#include <utility>

namespace velkaris {

QuestClearReward::QuestClearReward(std::string itemName, int itemCount, std::string itemImgPath,
                                   std::string itemImgFile)
    : itemName(std::move(itemName)),
      itemCount(itemCount),
      itemImgPath(std::move(itemImgPath)),
      itemImgFile(std::move(itemImgFile))
{
}

} // namespace velkaris
