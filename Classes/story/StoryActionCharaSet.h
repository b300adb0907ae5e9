#pragma once

#include "story/StoryActionBase.h"

#include <string>

namespace velkaris {

// "charaSet": "position"; puts the character there at once.
class StoryActionCharaSet : public StoryActionBase {
public:
    // Keeps the setting text for init.
    explicit StoryActionCharaSet(std::string setting);

    void init() override;

private:
    std::string m_setting;
};

} // namespace velkaris
