#pragma once

#include "app/DownloadSceneInputDto.h"

#include <string>

namespace velkaris {

class KanvoSceneDelegate;

// A road straight into a battle's preparation with the values given here.
// Nothing at start-up takes it.
class DownloadSceneForQuestInputDto : public DownloadSceneInputDto {
public:
    DownloadSceneForQuestInputDto(KanvoSceneDelegate* delegate, int mapId, int missionId, int questId,
                                  int progressType, std::string friendUserId, std::string deckId, bool tutorial);

    // Replaces the running scene with the battle preparation screen of the
    // stored values.
    void replaceScene() override;

    // The stored values, as handed to the battle preparation.
    KanvoSceneDelegate* getDelegate() const;
    int getMapId() const;
    int getMissionId() const;
    int getQuestId() const;
    int getProgressType() const;
    const std::string& getFriendUserId() const;
    const std::string& getDeckId() const;
    bool isTutorial() const;

private:
    KanvoSceneDelegate* m_delegate;
    int m_mapId;
    int m_missionId;
    int m_questId;
    int m_progressType;
    std::string m_friendUserId;
    std::string m_deckId;
    bool m_tutorial;
};

} // namespace velkaris
