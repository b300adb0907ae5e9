#pragma once

#include "story/StoryActionBase.h"

#include <string>

namespace velkaris {

// "talk": "direction" (right, center, left, other, with a 2 for a shout);
// further parts are not read. The row's message is the text.
class StoryActionTalk : public StoryActionBase {
public:
    // Keeps the setting text for init.
    explicit StoryActionTalk(std::string setting);

    void init() override;

private:
    std::string m_setting;
};

} // namespace velkaris
