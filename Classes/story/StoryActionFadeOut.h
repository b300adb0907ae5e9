#pragma once

#include "story/StoryActionBase.h"

#include <string>

namespace velkaris {

// "fadeOut": "position,seconds"; the character fades out on its way there.
class StoryActionFadeOut : public StoryActionBase {
public:
    // Keeps the setting text for init.
    explicit StoryActionFadeOut(std::string setting);

    void init() override;

private:
    std::string m_setting;
};

} // namespace velkaris
