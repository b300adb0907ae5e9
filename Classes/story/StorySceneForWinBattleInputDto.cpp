#include "story/StorySceneForWinBattleInputDto.h"

#include "platform/engine/base/Log.h"

namespace velkaris {

StorySceneForWinBattleInputDto::StorySceneForWinBattleInputDto(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* battleInput, QuestBattleModel* battleModel)
    : m_delegate(delegate), m_battleInput(battleInput), m_battleModel(battleModel)
{
}

StorySceneForWinBattleInputDto::~StorySceneForWinBattleInputDto() = default;

QuestStorySummary* StorySceneForWinBattleInputDto::getStoryDataSource()
{
    // m_battleInput->getQuestStorySummaryForWinBattle()
    eng::log("StorySceneForWinBattleInputDto: QuestNormalBattleInputDto is missing");
    return nullptr;
}

KanvoSceneDelegate* StorySceneForWinBattleInputDto::getDelegate() { return m_delegate; }

void StorySceneForWinBattleInputDto::replaceScene()
{
    // QuestBattleUserResultScene::createScene(delegate, battle input, battle model)
    eng::log("StorySceneForWinBattleInputDto: QuestBattleUserResultScene is missing");
}

QuestNormalBattleInputDto* StorySceneForWinBattleInputDto::getBattleInput() const { return m_battleInput; }

QuestBattleModel* StorySceneForWinBattleInputDto::getBattleModel() const { return m_battleModel; }

} // namespace velkaris
