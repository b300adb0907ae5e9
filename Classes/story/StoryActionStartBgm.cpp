/*
 * Resolves the music name during init, using the whole setting text as the index, so the delegate
 * must be set first.
 */
#include "story/StoryActionStartBgm.h"

#include "story/QuestStorySummaryDelegate.h"

#include <utility>

namespace velkaris {

StoryActionStartBgm::StoryActionStartBgm(std::string setting) : m_setting(std::move(setting)) {}

void StoryActionStartBgm::init()
{
    setBgmPath(resourceAt(&QuestStorySummaryDelegate::getBgmDataList, m_setting));
}

} // namespace velkaris
