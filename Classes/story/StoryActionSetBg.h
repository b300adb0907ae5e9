#pragma once

#include "story/StoryActionBase.h"

#include <string>

namespace velkaris {

// "setBg": the setting text is an index into the background image list as built
// up to this row; the path stays "" for an index outside it.
class StoryActionSetBg : public StoryActionBase {
public:
    // Keeps the setting text for init.
    explicit StoryActionSetBg(std::string setting);

    void init() override;

private:
    std::string m_setting;
};

} // namespace velkaris
