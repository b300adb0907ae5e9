#pragma once

#include "story/StoryActionBase.h"

#include <string>

namespace velkaris {

// "charaDisp": "1" shows the character, anything else hides it.
class StoryActionCharaDisp : public StoryActionBase {
public:
    // Keeps the setting text for init.
    explicit StoryActionCharaDisp(std::string setting);

    void init() override;

private:
    std::string m_setting;
};

} // namespace velkaris
