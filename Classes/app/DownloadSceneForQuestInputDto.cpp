/*
 * Carries eight battle values from construction to the moment the downloads are done, when
 * replaceScene() passes them on unchanged and in the constructor's order. No setter exists, so
 * what the constructor was given is what the preparation receives. The delegate is a plain pointer
 * that is neither retained nor deleted here, so it has to stay valid until the hand-over.
 */
#include "app/DownloadSceneForQuestInputDto.h"

#include "ui/VelkarisSceneFlow.h"

#include <utility>

namespace velkaris {

// The two strings are taken by value and moved into place, so a caller passing temporaries pays
// for no extra copy.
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
    VelkarisSceneFlow::getInstance()->openPreparation(m_delegate, m_mapId, m_missionId, m_questId, m_progressType,
                                                      m_friendUserId, m_deckId, m_tutorial);
}

KanvoSceneDelegate* DownloadSceneForQuestInputDto::getDelegate() const { return m_delegate; }

int DownloadSceneForQuestInputDto::getMapId() const { return m_mapId; }

int DownloadSceneForQuestInputDto::getMissionId() const { return m_missionId; }

int DownloadSceneForQuestInputDto::getQuestId() const { return m_questId; }

int DownloadSceneForQuestInputDto::getProgressType() const { return m_progressType; }

// The reference points into this object and dies with it, so copy the text if it must outlive the
// download screen.
const std::string& DownloadSceneForQuestInputDto::getFriendUserId() const { return m_friendUserId; }

const std::string& DownloadSceneForQuestInputDto::getDeckId() const { return m_deckId; }

bool DownloadSceneForQuestInputDto::isTutorial() const { return m_tutorial; }

} // namespace velkaris
