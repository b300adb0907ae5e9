/*
 * Reads the seconds and a whole step count: "0.5,10" gives 0.5 and 10, and one part alone leaves 0
 * seconds, which plays no shake.
 */
#include "story/StoryActionShake.h"

#include "common/util/StringUtils.h"

#include <utility>

namespace velkaris {

StoryActionShake::StoryActionShake(std::string setting) : m_setting(std::move(setting)) {}

void StoryActionShake::init()
{
    const std::vector<std::string> parts = settingParts(m_setting, 2);
    if (!parts.empty()) {
        setShakeDuration(corvane::StringUtils::toFloat(parts[0]));
        setShakeCnt(static_cast<float>(corvane::StringUtils::toInt(parts[1])));
    }
}

} // namespace velkaris
