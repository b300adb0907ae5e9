// A story as the server sends it: the answer's rows read into a story, each
// command parsing its settings, as the battle preparation does.
#include "api/requests/HttpJsonNewQuestStory.h"
#include "fuzz/FuzzStage.h"
#include "story/QuestStorySummary.h"
#include "story/StoryActionBase.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    FuzzStage* stage = FuzzStage::getInstance();
    velkaris::HttpDataNewQuestStoryArrayResponse answer;
    answer.init(std::string(reinterpret_cast<const char*>(data), size));
    {
        velkaris::QuestStorySummary story;
        for (int i = 0; i < answer.getDictsSize(); ++i) {
            story.addStory(answer.getFuncName(i), answer.getSettingName(i), answer.getCharaId(i),
                           answer.getCharaName(i), answer.getMessage(i));
        }
        for (const velkaris::StoryActionBase* action : story.getStoryActionList()) {
            action->getFuncType();
        }
    }
    stage->endInput();
    return 0;
}
