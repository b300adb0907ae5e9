#pragma once

#include "story/StoryActionBase.h"

#include <string>

namespace velkaris {

// "shake": "seconds,steps"; negative seconds shake without end. The steps
// are read as an integer ("3.7" is 3).
class StoryActionShake : public StoryActionBase {
public:
    // Keeps the setting text for init.
    explicit StoryActionShake(std::string setting);

    void init() override;

private:
    std::string m_setting;
};

} // namespace velkaris
