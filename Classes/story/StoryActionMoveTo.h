#pragma once

#include "story/StoryActionBase.h"

#include <string>

namespace velkaris {

// "moveTo": "from,to,seconds"; parsed and kept, the scene plays nothing for it.
class StoryActionMoveTo : public StoryActionBase {
public:
    // Keeps the setting text for init.
    explicit StoryActionMoveTo(std::string setting);

    void init() override;

private:
    std::string m_setting;
};

} // namespace velkaris
