/*
 * Maps the first comma part to a stage position; an unknown word gives 10 (right), the same as the
 * default.
 */
#include "story/StoryActionCharaSet.h"

#include <utility>

namespace velkaris {

StoryActionCharaSet::StoryActionCharaSet(std::string setting) : m_setting(std::move(setting)) {}

void StoryActionCharaSet::init()
{
    const std::vector<std::string> parts = settingParts(m_setting, 1);
    if (!parts.empty()) {
        setActionPosTagId(getPosTagId(parts[0]));
    }
}

} // namespace velkaris
