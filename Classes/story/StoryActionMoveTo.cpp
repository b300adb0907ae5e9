/*
 * Reads start, end and seconds in that order: "left,right,0.5" gives 12, 10 and 0.5, while two
 * parts set nothing and keep the defaults.
 */
#include "story/StoryActionMoveTo.h"

#include "common/util/StringUtils.h"

#include <utility>

namespace velkaris {

StoryActionMoveTo::StoryActionMoveTo(std::string setting) : m_setting(std::move(setting)) {}

void StoryActionMoveTo::init()
{
    const std::vector<std::string> parts = settingParts(m_setting, 3);
    if (!parts.empty()) {
        setFirstPosTagIdForMoveTo(getPosTagId(parts[0]));
        setActionPosTagId(getPosTagId(parts[1]));
        setActionDuration(corvane::StringUtils::toFloat(parts[2]));
    }
}

} // namespace velkaris
