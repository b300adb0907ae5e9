/*
 * Reads the first comma part as the seconds to hold; with no part the time stays 0 and the story
 * goes on.
 */
#include "story/StoryActionWait.h"

#include "common/util/StringUtils.h"

#include <utility>

namespace velkaris {

StoryActionWait::StoryActionWait(std::string setting) : m_setting(std::move(setting)) {}

void StoryActionWait::init()
{
    const std::vector<std::string> parts = settingParts(m_setting, 1);
    if (!parts.empty()) {
        setTime(corvane::StringUtils::toFloat(parts[0]));
    }
}

} // namespace velkaris
