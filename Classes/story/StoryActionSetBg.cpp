/*
 * Looks the path up while init runs, so the story delegate has to be set before init.
 */
#include "story/StoryActionSetBg.h"

#include "story/QuestStorySummaryDelegate.h"

#include <utility>

namespace velkaris {

StoryActionSetBg::StoryActionSetBg(std::string setting) : m_setting(std::move(setting)) {}

void StoryActionSetBg::init()
{
    setBgImagePath(resourceAt(&QuestStorySummaryDelegate::getBgImgDataList, m_setting));
}

} // namespace velkaris
