#pragma once

#include "story/StorySceneInputDto.h"

namespace velkaris {

class QuestBattleModel;
class QuestNormalBattleInputDto;

// The story after a won battle, opened by the battle scene; the first result
// page follows it. None of the three pointers is owned.
class StorySceneForWinBattleInputDto : public StorySceneInputDto {
public:
    StorySceneForWinBattleInputDto(
        KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* battleInput, QuestBattleModel* battleModel);
    ~StorySceneForWinBattleInputDto() override;

    // The battle input's getQuestStorySummaryForWinBattle(); none without a
    // battle input, so the story ends at once.
    QuestStorySummary* getStoryDataSource() override;
    KanvoSceneDelegate* getDelegate() override;
    // Replaces the running scene with the first result page of the battle
    // (QuestBattleUserResultScene with the battle read off the input and
    // the model).
    void replaceScene() override;

    QuestNormalBattleInputDto* getBattleInput() const;
    QuestBattleModel* getBattleModel() const;

private:
    KanvoSceneDelegate* m_delegate;
    QuestNormalBattleInputDto* m_battleInput;
    QuestBattleModel* m_battleModel;
};

} // namespace velkaris
