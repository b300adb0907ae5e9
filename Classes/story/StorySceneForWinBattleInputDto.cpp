#include "story/StorySceneForWinBattleInputDto.h"

#include "battle/model/QuestNormalBattleInputDto.h"
#include "ui/VelkarisSceneFlow.h"

namespace velkaris {

StorySceneForWinBattleInputDto::StorySceneForWinBattleInputDto(
    KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* battleInput, QuestBattleModel* battleModel)
    : m_delegate(delegate), m_battleInput(battleInput), m_battleModel(battleModel)
{
}

StorySceneForWinBattleInputDto::~StorySceneForWinBattleInputDto() = default;

QuestStorySummary* StorySceneForWinBattleInputDto::getStoryDataSource()
{
    return m_battleInput != nullptr ? m_battleInput->getQuestStorySummaryForWinBattle() : nullptr;
}

KanvoSceneDelegate* StorySceneForWinBattleInputDto::getDelegate() { return m_delegate; }

void StorySceneForWinBattleInputDto::replaceScene()
{
    VelkarisSceneFlow::getInstance()->storyAfterBattleEnded(m_delegate, m_battleInput, m_battleModel);
}

QuestNormalBattleInputDto* StorySceneForWinBattleInputDto::getBattleInput() const { return m_battleInput; }

QuestBattleModel* StorySceneForWinBattleInputDto::getBattleModel() const { return m_battleModel; }

} // namespace velkaris
