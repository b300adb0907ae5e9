#include "story/StorySceneForBeforeBattleInputDto.h"

#include "platform/engine/base/Log.h"

namespace velkaris {

StorySceneForBeforeBattleInputDto::StorySceneForBeforeBattleInputDto(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* battleInput, QuestBattleModel* battleModel)
    : m_delegate(delegate), m_battleInput(battleInput), m_battleModel(battleModel)
{
}

StorySceneForBeforeBattleInputDto::~StorySceneForBeforeBattleInputDto() = default;

QuestStorySummary* StorySceneForBeforeBattleInputDto::getStoryDataSource()
{
    // m_battleInput->getQuestStorySummaryForBeforeBattle()
    eng::log("StorySceneForBeforeBattleInputDto: QuestNormalBattleInputDto is missing");
    return nullptr;
}

KanvoSceneDelegate* StorySceneForBeforeBattleInputDto::getDelegate() { return m_delegate; }

void StorySceneForBeforeBattleInputDto::replaceScene()
{
    // QuestNormalBattleScene::createScene(delegate, battle input, battle model, false, battle input's getIsTutorialFlag())
    eng::log("StorySceneForBeforeBattleInputDto: QuestNormalBattleScene is missing");
}

QuestNormalBattleInputDto* StorySceneForBeforeBattleInputDto::getBattleInput() const { return m_battleInput; }

QuestBattleModel* StorySceneForBeforeBattleInputDto::getBattleModel() const { return m_battleModel; }

} // namespace velkaris
