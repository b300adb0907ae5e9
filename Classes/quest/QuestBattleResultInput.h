#pragma once

#include <array>
#include <string>

namespace velkaris {

class KanvoSceneDelegate;
class QuestBattleModel;
class QuestNormalBattleInputDto;

// What the result pages keep of the won battle they are made for: the
// battle's input and model, which the pages only hand on to the skill chain
// page (and free only when the player gives up on the first page's
// request), and what the first page sends with the result, read once off the
// input (getBattleId, getQuestId, getFriendUserId, getIsTutorialFlag) and the
// model (getWaveResult(1) to (6)) when a page is made.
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
