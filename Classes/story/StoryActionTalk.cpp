/*
 * Takes balloon direction and shout from one word ("left2" gives 2 and shout) and copies the row's
 * message, which must be set before init.
 */
#include "story/StoryActionTalk.h"

#include <utility>

namespace velkaris {

StoryActionTalk::StoryActionTalk(std::string setting) : m_setting(std::move(setting)) {}

void StoryActionTalk::init()
{
    const std::vector<std::string> parts = settingParts(m_setting, 1);
    if (!parts.empty()) {
        setTalkLines(getTalkLines(parts[0]));
        setHukidashi(StoryActionBase::getHukidashi(parts[0]));
        setTalkMessage(getMessage());
    }
}

} // namespace velkaris
