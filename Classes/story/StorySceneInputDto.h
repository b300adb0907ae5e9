#pragma once

namespace velkaris {

class KanvoSceneDelegate;
class QuestStorySummary;

// What a story scene plays and where it goes afterwards. The scene takes the
// object it is given (made with new) and deletes it when the scene goes;
// what the object points at stays its maker's.
class StorySceneInputDto {
public:
    StorySceneInputDto();
    // Virtual: the scene deletes the object through this base.
    virtual ~StorySceneInputDto();

    StorySceneInputDto(const StorySceneInputDto&) = delete;
    StorySceneInputDto& operator=(const StorySceneInputDto&) = delete;

    // The story to play; null: none. The base gives an empty story of its
    // own (made on the first call, the same one afterwards).
    virtual QuestStorySummary* getStoryDataSource();
    // The delegate handed on to the next screen; the base has none.
    virtual KanvoSceneDelegate* getDelegate();
    // Opens the next screen in place of the running one; the base does
    // nothing.
    virtual void replaceScene();

    // What the scene reads: getStoryDataSource().
    QuestStorySummary* getQuestStorySummary();

private:
    QuestStorySummary* m_emptySummary = nullptr;
};

} // namespace velkaris
