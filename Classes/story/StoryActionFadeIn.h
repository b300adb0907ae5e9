#pragma once

#include "story/StoryActionBase.h"

#include <string>

namespace velkaris {

// "fadeIn": "position,seconds"; the character fades in on its way there.
class StoryActionFadeIn : public StoryActionBase {
public:
    // Keeps the setting text for init.
    explicit StoryActionFadeIn(std::string setting);

    void init() override;

private:
    std::string m_setting;
};

} // namespace velkaris
