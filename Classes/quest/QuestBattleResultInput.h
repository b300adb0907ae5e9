#pragma once

#include <array>
#include <string>

namespace velkaris {

class KanvoSceneDelegate;
class QuestBattleModel;
class QuestNormalBattleInputDto;

// A won battle as the result pages take it from the after-win story and
// hand it on to the skill chain page: the battle's input and model, which
// the pages only hand on (the battle's own classes; the pages read nothing
// of them, and free them only when the player gives up on the first page's
// request), and what the first page sends with the result, which the
// opener reads off the input (getBattleId, getQuestId, getFriendUserId,
// getIsTutorialFlag) and the model (getWaveResult(1) to (6)).
struct QuestBattleResultInput {
    // What the result pages send and hand on, read off a won battle; the
    // defaults where the input or the model is missing.
    static QuestBattleResultInput ofBattle(KanvoSceneDelegate* sceneDelegate, QuestNormalBattleInputDto* inputDto,
                                           QuestBattleModel* battleModel);

    KanvoSceneDelegate* sceneDelegate = nullptr;
    QuestNormalBattleInputDto* inputDto = nullptr;
    QuestBattleModel* battleModel = nullptr;
    std::string battleId;
    int questId = 0;
    std::string friendUserId;
    bool isTutorial = false;
    // Waves 1 to 6: 1 won, 0 not won, 2 beyond the quest's waves.
    std::array<int, 6> waveResults{{2, 2, 2, 2, 2, 2}};
};

} // namespace velkaris
