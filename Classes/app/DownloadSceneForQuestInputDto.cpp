#include "app/DownloadSceneForQuestInputDto.h"

#include "platform/engine/base/Log.h"

#include <utility>

namespace velkaris {

DownloadSceneForQuestInputDto::DownloadSceneForQuestInputDto(KanvoSceneDelegate* delegate, int mapId, int missionId,
                                                             int questId, int progressType, std::string friendUserId,
                                                             std::string deckId, bool tutorial)
    : m_delegate(delegate),
      m_mapId(mapId),
      m_missionId(missionId),
      m_questId(questId),
      m_progressType(progressType),
      m_friendUserId(std::move(friendUserId)),
      m_deckId(std::move(deckId)),
      m_tutorial(tutorial)
{
}

void DownloadSceneForQuestInputDto::replaceScene()
{
    eng::log("DownloadSceneForQuestInputDto: QuestBattlePrepareScene is missing (map %d, mission %d, quest %d)",
             m_mapId, m_missionId, m_questId);
}

} // namespace velkaris
