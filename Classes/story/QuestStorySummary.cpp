/*
 * Sorts script rows by their StoryCommand entry: one with a list fills a resource list, one with a
 * parse function makes a command, and one with neither is ignored. Each command points back to
 * this object to look up resources, so resource rows have to come before the commands that use
 * them.
 */
#include "story/QuestStorySummary.h"

#include "common/util/StringUtils.h"
#include "platform/engine/base/Logging.h"
#include "story/StoryActionBase.h"
#include "story/StoryCommand.h"

#include <utility>

namespace velkaris {

QuestStorySummary::QuestStorySummary() = default;

QuestStorySummary::~QuestStorySummary()
{
    eng::log("QuestStorySummary destructor");
    // Pointers handed out by getStoryActionList dangle from here on.
    for (StoryActionBase* action : m_storyActionList) {
        delete action;
    }
}

void QuestStorySummary::addStory(std::string funcName, std::string settingName, std::string charaId,
                                 std::string charaName, std::string message)
{
    const StoryCommand& command = StoryCommand::find(funcName);
    if (command.list != nullptr) {
        // command.list is a pointer to member that picks the vector. A setting of "a,b" leaves it
        // with two entries, whatever it held before.
        this->*command.list = corvane::StringUtils::split(settingName, ",");
        return;
    }
    if (command.parse == nullptr) {
        return;
    }
    StoryActionBase* action = command.parse(settingName);
    action->setQuestStorySummaryDelegate(this);
    action->setFuncType(command.type);
    action->setFuncName(std::move(funcName));
    action->setSettingName(std::move(settingName));
    // Copied and not moved like the other texts, because charaId is read again below.
    action->setCharaId(charaId);
    action->setCharaName(std::move(charaName));
    action->setMessage(std::move(message));
    action->init();
    // Set after init, so the row has the last word on the index: "3" gives 3, while "" and "abc"
    // leave -1.
    action->setActiveCharacterTagId(-1);
    if (!charaId.empty() && corvane::StringUtils::isInteger(charaId)) {
        action->setActiveCharacterTagId(corvane::StringUtils::toInt(charaId));
    }
    m_storyActionList.push_back(action);
}

std::vector<std::string> QuestStorySummary::getBgImgDataList() { return m_bgImgDataList; }

std::vector<std::string> QuestStorySummary::getBgEffectDataList() { return m_bgEffectDataList; }

std::vector<std::string> QuestStorySummary::getCharaImgDataList() { return m_charaImgDataList; }

std::vector<std::string> QuestStorySummary::getCgImgDataList() { return m_cgImgDataList; }

std::vector<std::string> QuestStorySummary::getBgmDataList() { return m_bgmDataList; }

std::vector<StoryActionBase*> QuestStorySummary::getStoryActionList() const { return m_storyActionList; }

} // namespace velkaris
