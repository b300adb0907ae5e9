/*
 * Carries a story through the scene that plays it before a battle: the scene reads the story at
 * its start, while the delegate, battle input and battle model are merely stored until
 * replaceScene() hands them to VelkarisSceneFlow. Those three must therefore still be alive when
 * the story ends.
 */
#include "story/StorySceneForBeforeBattleInputDto.h"

#include "ui/VelkarisSceneFlow.h"

namespace velkaris {

StorySceneForBeforeBattleInputDto::StorySceneForBeforeBattleInputDto(
    KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* battleInput, QuestBattleModel* battleModel,
    QuestStorySummary* story)
    : m_delegate(delegate), m_battleInput(battleInput), m_battleModel(battleModel), m_story(story)
{
}

StorySceneForBeforeBattleInputDto::~StorySceneForBeforeBattleInputDto() = default;

QuestStorySummary* StorySceneForBeforeBattleInputDto::getStoryDataSource()
{
    // Handed back unchanged, null included; the base's empty story is not used as a fallback.
    return m_story;
}

KanvoSceneDelegate* StorySceneForBeforeBattleInputDto::getDelegate() { return m_delegate; }

void StorySceneForBeforeBattleInputDto::replaceScene()
{
    VelkarisSceneFlow::getInstance()->storyBeforeBattleEnded(m_delegate, m_battleInput, m_battleModel);
}

QuestNormalBattleInputDto* StorySceneForBeforeBattleInputDto::getBattleInput() const { return m_battleInput; }

QuestBattleModel* StorySceneForBeforeBattleInputDto::getBattleModel() const { return m_battleModel; }

} // namespace velkaris
