/*
 * Reads the first comma part of the setting text as the show flag; with no part the default, hide,
 * stays.
 */
#include "story/StoryActionCharaDisp.h"

#include <utility>

namespace velkaris {

StoryActionCharaDisp::StoryActionCharaDisp(std::string setting) : m_setting(std::move(setting)) {}

void StoryActionCharaDisp::init()
{
    const std::vector<std::string> parts = settingParts(m_setting, 1);
    if (!parts.empty()) {
        setCharaDisp(getStaticCharaDisp(parts[0]));
    }
}

} // namespace velkaris
