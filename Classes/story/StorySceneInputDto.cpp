/*
 * Provides the fallback behaviour of a story input; getQuestStorySummary() goes through the
 * virtual getter, so an override decides which story readers receive.
 */
#include "story/StorySceneInputDto.h"

#include "story/QuestStorySummary.h"

namespace velkaris {

StorySceneInputDto::StorySceneInputDto() = default;

// Still null if the base getter never ran, which delete accepts.
StorySceneInputDto::~StorySceneInputDto() { delete m_emptySummary; }

QuestStorySummary* StorySceneInputDto::getStoryDataSource()
{
    if (m_emptySummary == nullptr) {
        m_emptySummary = new QuestStorySummary();
    }
    return m_emptySummary;
}

KanvoSceneDelegate* StorySceneInputDto::getDelegate() { return nullptr; }

void StorySceneInputDto::replaceScene() {}

QuestStorySummary* StorySceneInputDto::getQuestStorySummary() { return getStoryDataSource(); }

} // namespace velkaris
