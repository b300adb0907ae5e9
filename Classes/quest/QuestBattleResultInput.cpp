/*
 * Collects the won battle's pointers and the values sent with its result into one struct, reading
 * the values at once so that later requests and retries use the same ones.
 */
#include "quest/QuestBattleResultInput.h"

#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestNormalBattleInputDto.h"

namespace velkaris {

QuestBattleResultInput QuestBattleResultInput::ofBattle(KanvoSceneDelegate* sceneDelegate,
                                                        QuestNormalBattleInputDto* inputDto,
                                                        QuestBattleModel* battleModel)
{
    QuestBattleResultInput battle;
    battle.sceneDelegate = sceneDelegate;
    battle.inputDto = inputDto;
    battle.battleModel = battleModel;
    // Each object is tested by itself, so one missing pointer does not cost the values of the
    // other.
    if (inputDto != nullptr) {
        battle.battleId = inputDto->getBattleId();
        battle.isTutorial = inputDto->getIsTutorialFlag();
    }
    if (battleModel != nullptr) {
        battle.waveResults = battleModel->getWaveResults();
    }
    return battle;
}

} // namespace velkaris
