#pragma once

#include "api/requests/QuestWaveResults.h"

#include <string>

namespace velkaris {

class KanvoSceneDelegate;
class QuestBattleModel;
class QuestNormalBattleInputDto;

// What the result pages keep of the won battle they are made for: the
// battle's input and model, which the pages only hand on to the skill chain
// page (and free only when the player gives up on the first page's
// request), and what the first page sends with the result, read once off the
// input (getBattleId, getIsTutorialFlag) and the model (getWaveResults) when
// a page is made.
struct QuestBattleResultInput {
    // What the result pages send and hand on, read off a won battle; the
    // defaults where the input or the model is missing.
    static QuestBattleResultInput ofBattle(KanvoSceneDelegate* sceneDelegate, QuestNormalBattleInputDto* inputDto,
                                           QuestBattleModel* battleModel);

    KanvoSceneDelegate* sceneDelegate = nullptr;
    QuestNormalBattleInputDto* inputDto = nullptr;
    QuestBattleModel* battleModel = nullptr;
    std::string battleId;
    bool isTutorial = false;
    QuestWaveResults waveResults;
};

} // namespace velkaris
