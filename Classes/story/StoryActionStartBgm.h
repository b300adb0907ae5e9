#pragma once

#include "story/StoryActionBase.h"

#include <string>

namespace velkaris {

// "startBgm": the setting text is an index into the music list as built up to
// this row; the name stays "" for an index outside it.
class StoryActionStartBgm : public StoryActionBase {
public:
    // Keeps the setting text for init.
    explicit StoryActionStartBgm(std::string setting);

    void init() override;

private:
    std::string m_setting;
};

} // namespace velkaris
