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
    if (inputDto != nullptr) {
        battle.battleId = inputDto->getBattleId();
        battle.questId = inputDto->getQuestId();
        battle.friendUserId = inputDto->getFriendUserId();
        battle.isTutorial = inputDto->getIsTutorialFlag();
    }
    if (battleModel != nullptr) {
        for (int wave = 1; wave <= static_cast<int>(battle.waveResults.size()); ++wave) {
            battle.waveResults[static_cast<std::size_t>(wave - 1)] = battleModel->getWaveResult(wave);
        }
    }
    return battle;
}

} // namespace velkaris
