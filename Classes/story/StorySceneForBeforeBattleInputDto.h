#pragma once

#include "story/StorySceneInputDto.h"

namespace velkaris {

class QuestBattleModel;
class QuestNormalBattleInputDto;

// The story before a battle, opened by the battle preparation screen; the
// battle follows it. None of the pointers is owned.
class StorySceneForBeforeBattleInputDto : public StorySceneInputDto {
public:
    StorySceneForBeforeBattleInputDto(
        KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* battleInput, QuestBattleModel* battleModel,
        QuestStorySummary* story);
    ~StorySceneForBeforeBattleInputDto() override;

    // The story it was made with (the battle input's
    // getQuestStorySummaryForBeforeBattle()); none ends the story at once.
    QuestStorySummary* getStoryDataSource() override;
    KanvoSceneDelegate* getDelegate() override;
    // Tells the flow the story before the battle is over: the battle's
    // first wave follows.
    void replaceScene() override;

    QuestNormalBattleInputDto* getBattleInput() const;
    QuestBattleModel* getBattleModel() const;

private:
    KanvoSceneDelegate* m_delegate;
    QuestNormalBattleInputDto* m_battleInput;
    QuestBattleModel* m_battleModel;
    QuestStorySummary* m_story;
};

} // namespace velkaris
