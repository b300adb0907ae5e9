#pragma once

#include <string>
#include <vector>

namespace velkaris {

// How a story command reads the resource lists of the story it belongs to.
// Each list comes as a copy.
class QuestStorySummaryDelegate {
public:
    // Background image paths.
    virtual std::vector<std::string> getBgImgDataList() = 0;
    // Background effect names (kept, not played).
    virtual std::vector<std::string> getBgEffectDataList() = 0;
    // Character image paths; a command's character index points into it.
    virtual std::vector<std::string> getCharaImgDataList() = 0;
    // Still pictures (kept, not played).
    virtual std::vector<std::string> getCgImgDataList() = 0;
    // Background music names.
    virtual std::vector<std::string> getBgmDataList() = 0;

protected:
    ~QuestStorySummaryDelegate() = default;
};

} // namespace velkaris
