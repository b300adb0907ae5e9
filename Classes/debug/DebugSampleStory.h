#pragma once

#include <string>
#include <vector>

namespace velkaris {

// The fixed sample story of the developer build, as the story rows the game
// server sends (the game-server stand-in serves the same rows as story
// 1001): five resource rows, then 38 command rows, one of them the
// unrecognised "MoveBy" (capital M), so 37 commands. The battle
// preparation manager's two sample-story builders feed these rows to the
// story model.
class DebugSampleStory {
public:
    struct Row {
        std::string funcName;
        std::string settingName;
        std::string charaId;
        std::string charaName;
        std::string message;
    };

    // The 43 rows, in order.
    static const std::vector<Row>& getRows();

private:
    DebugSampleStory() = delete;
};

} // namespace velkaris
