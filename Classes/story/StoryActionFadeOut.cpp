/*
 * Reads a position word and then the seconds; with fewer than two parts neither is set, so right
 * and 0 seconds stay.
 */
#include "story/StoryActionFadeOut.h"

#include "common/util/StringUtils.h"

#include <utility>

namespace velkaris {

StoryActionFadeOut::StoryActionFadeOut(std::string setting) : m_setting(std::move(setting)) {}

void StoryActionFadeOut::init()
{
    const std::vector<std::string> parts = settingParts(m_setting, 2);
    if (!parts.empty()) {
        setActionPosTagId(getPosTagId(parts[0]));
        setActionDuration(corvane::StringUtils::toFloat(parts[1]));
    }
}

} // namespace velkaris
