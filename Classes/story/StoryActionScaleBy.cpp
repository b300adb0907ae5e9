/*
 * Reads the seconds first and the factor second; a single part sets neither, so both stay 0 rather
 * than half of the command being taken.
 */
#include "story/StoryActionScaleBy.h"

#include "common/util/StringUtils.h"

#include <utility>

namespace velkaris {

StoryActionScaleBy::StoryActionScaleBy(std::string setting) : m_setting(std::move(setting)) {}

void StoryActionScaleBy::init()
{
    const std::vector<std::string> parts = settingParts(m_setting, 2);
    if (!parts.empty()) {
        setScaleDuration(corvane::StringUtils::toFloat(parts[0]));
        setScaleMagn(corvane::StringUtils::toFloat(parts[1]));
    }
}

} // namespace velkaris
