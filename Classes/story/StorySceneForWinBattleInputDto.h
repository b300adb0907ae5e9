#pragma once

#include "story/StorySceneInputDto.h"

namespace velkaris {

class QuestBattleModel;
class QuestNormalBattleInputDto;

// The story after a won battle, opened by the battle scene; the first result
// page follows it. None of the pointers is owned.
class StorySceneForWinBattleInputDto : public StorySceneInputDto {
public:
    StorySceneForWinBattleInputDto(
        KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* battleInput, QuestBattleModel* battleModel,
        QuestStorySummary* story);
    ~StorySceneForWinBattleInputDto() override;

    // The story it was made with (the battle input's
    // getQuestStorySummaryForWinBattle()); none ends the story at once.
    QuestStorySummary* getStoryDataSource() override;
    KanvoSceneDelegate* getDelegate() override;
    // Tells the flow the story after the battle is over: the battle's first
    // result page follows.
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
