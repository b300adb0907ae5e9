#pragma once

#include "story/StoryActionBase.h"

#include <string>

namespace velkaris {

// "wait": "seconds" the story holds before its next command.
class StoryActionWait : public StoryActionBase {
public:
    // Keeps the setting text for init.
    explicit StoryActionWait(std::string setting);

    void init() override;

private:
    std::string m_setting;
};

} // namespace velkaris
