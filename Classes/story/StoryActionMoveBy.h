#pragma once

#include "story/StoryActionBase.h"

#include <string>

namespace velkaris {

// "moveBy": "position,seconds"; the position is where the character ends up.
class StoryActionMoveBy : public StoryActionBase {
public:
    // Keeps the setting text for init.
    explicit StoryActionMoveBy(std::string setting);

    void init() override;

private:
    std::string m_setting;
};

} // namespace velkaris
