#pragma once

#include "story/StorySceneInputDto.h"

namespace velkaris {

class QuestBattleModel;
class QuestNormalBattleInputDto;

// The story before a battle, opened by the battle preparation screen; the
// battle follows it. None of the three pointers is owned.
class StorySceneForBeforeBattleInputDto : public StorySceneInputDto {
public:
    StorySceneForBeforeBattleInputDto(
        KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* battleInput, QuestBattleModel* battleModel);
    ~StorySceneForBeforeBattleInputDto() override;

    // The battle input's getQuestStorySummaryForBeforeBattle(); none
    // without a battle input, so the story ends at once.
    QuestStorySummary* getStoryDataSource() override;
    KanvoSceneDelegate* getDelegate() override;
    // QuestNormalBattleScene::createScene(delegate, battle input, battle
    // model, false, battle input's getIsTutorialFlag()).
    void replaceScene() override;

    QuestNormalBattleInputDto* getBattleInput() const;
    QuestBattleModel* getBattleModel() const;

private:
    KanvoSceneDelegate* m_delegate;
    QuestNormalBattleInputDto* m_battleInput;
    QuestBattleModel* m_battleModel;
};

} // namespace velkaris
