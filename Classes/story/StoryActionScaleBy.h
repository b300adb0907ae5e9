#pragma once

#include "story/StoryActionBase.h"

#include <string>

namespace velkaris {

// "scaleBy": "seconds,factor", relative to the picture's current scale.
class StoryActionScaleBy : public StoryActionBase {
public:
    // Keeps the setting text for init.
    explicit StoryActionScaleBy(std::string setting);

    void init() override;

private:
    std::string m_setting;
};

} // namespace velkaris
