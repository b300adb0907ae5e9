#include "api/requests/HttpJsonNewQuestMissionProgress.h"

#include "app/QuestMapSettingManager.h"

namespace velkaris {

void HttpDataNewQuestMissionProgressRequest::init()
{
    VelkarisHttpDataRequest::init();
    setInteger("map_id", QuestMapSettingManager::getInstance()->getMapId());
}

} // namespace velkaris
