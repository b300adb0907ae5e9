/*
 * Keeps the delegate, battle input and battle model of a won battle while its story plays, then
 * passes them to VelkarisSceneFlow in replaceScene(). The pointers are stored as given, without a
 * null check, and must outlive the story.
 */
#include "story/StorySceneForWinBattleInputDto.h"

#include "ui/VelkarisSceneFlow.h"

namespace velkaris {

StorySceneForWinBattleInputDto::StorySceneForWinBattleInputDto(
    KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* battleInput, QuestBattleModel* battleModel,
    QuestStorySummary* story)
    : m_delegate(delegate), m_battleInput(battleInput), m_battleModel(battleModel), m_story(story)
{
}

StorySceneForWinBattleInputDto::~StorySceneForWinBattleInputDto() = default;

QuestStorySummary* StorySceneForWinBattleInputDto::getStoryDataSource()
{
    return m_story;
}

KanvoSceneDelegate* StorySceneForWinBattleInputDto::getDelegate() { return m_delegate; }

void StorySceneForWinBattleInputDto::replaceScene()
{
    // The story pointer is not passed on; the flow continues from the battle objects alone.
    VelkarisSceneFlow::getInstance()->storyAfterBattleEnded(m_delegate, m_battleInput, m_battleModel);
}

QuestNormalBattleInputDto* StorySceneForWinBattleInputDto::getBattleInput() const { return m_battleInput; }

QuestBattleModel* StorySceneForWinBattleInputDto::getBattleModel() const { return m_battleModel; }

} // namespace velkaris
