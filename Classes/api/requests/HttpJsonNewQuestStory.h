#pragma once

#include "api/requests/VelkarisHttpDataArrayResponse.h"
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"

#include <string>

namespace velkaris {

// "newquest/story": the script of a story told before a battle or after a
// win.

// "story_id": the story id of the quest master row, as text.
class HttpDataNewQuestStoryRequest : public VelkarisHttpDataRequest {
public:
    void init(const std::string& storyId)
    {
        VelkarisHttpDataRequest::init();
        setText("story_id", storyId);
    }
    std::string getPath() override { return "newquest/story"; }
};

// One row per line of the script, in script order; no rows: the quest has
// no such story.
class HttpDataNewQuestStoryArrayResponse : public VelkarisHttpDataArrayResponse {
public:
    // The command or resource word.
    std::string getFuncName(int i) const { return getText(i, "func_name"); }
    // Its comma-separated settings.
    std::string getSettingName(int i) const { return getText(i, "setting_name"); }
    // Text, passed on as it came.
    std::string getCharaId(int i) const { return getText(i, "chara_id"); }
    std::string getCharaName(int i) const { return getText(i, "chara_name"); }
    std::string getMessage(int i) const { return getText(i, "message"); }
};

class HttpJsonNewQuestStory : public VelkarisHttpEndpoint<HttpJsonNewQuestStory, HttpDataNewQuestStoryRequest> {};

} // namespace velkaris
