#pragma once

#include "story/QuestStorySummaryDelegate.h"

#include <string>
#include <vector>

namespace velkaris {

class StoryActionBase;

// One story script as the server sends it, row by row: five resource lists
// and the ordered list of the commands it plays. Filled once with addStory in
// the server's order, then only read. It owns its commands.
class QuestStorySummary : public QuestStorySummaryDelegate {
public:
    // Empty lists, no command.
    QuestStorySummary();
    // Logs "QuestStorySummary destructor" and deletes the commands.
    virtual ~QuestStorySummary();

    QuestStorySummary(const QuestStorySummary&) = delete;
    QuestStorySummary& operator=(const QuestStorySummary&) = delete;

    // One row. A resource word replaces that whole list with settingName cut
    // at ","; a command word appends its command, parsed at once (so a setBg
    // or startBgm index looks into the list as built so far); "", "scaleTo"
    // and any other word add nothing. The character index is charaId when it
    // is an integer text, else -1.
    void addStory(std::string funcName, std::string settingName, std::string charaId, std::string charaName,
                  std::string message);

    std::vector<std::string> getBgImgDataList() override;
    std::vector<std::string> getBgEffectDataList() override;
    std::vector<std::string> getCharaImgDataList() override;
    std::vector<std::string> getCgImgDataList() override;
    std::vector<std::string> getBgmDataList() override;

    // A copy of the commands in row order; they stay the summary's.
    std::vector<StoryActionBase*> getStoryActionList() const;

private:
    // Its resource rows name the lists.
    friend class StoryCommand;

    std::vector<std::string> m_bgImgDataList;
    std::vector<std::string> m_bgEffectDataList;
    std::vector<std::string> m_charaImgDataList;
    std::vector<std::string> m_cgImgDataList;
    std::vector<std::string> m_bgmDataList;
    std::vector<StoryActionBase*> m_storyActionList;
};

} // namespace velkaris
