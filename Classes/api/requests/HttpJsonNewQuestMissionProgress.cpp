#include "api/requests/HttpJsonNewQuestMissionProgress.h"

#include "store/QuestMapSettingManager.h"

namespace velkaris {

void HttpDataNewQuestMissionProgressRequest::init()
{
    VelkarisHttpDataRequest::init();
    setInteger("map_id", QuestMapSettingManager::getInstance()->getMapId());
}

} // namespace velkaris
