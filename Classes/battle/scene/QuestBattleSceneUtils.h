#pragma once

#include "platform/engine/base/Size.h"

#include <string>

namespace eng {
class Node;
}

namespace velkaris {


// What the battle's screens do alike.
class QuestBattleSceneUtils {
public:
    // The quest's battle background (a picture name from
    // VelkarisSceneFunction::getBattleBgImagePath), stretched over the
    // visible size and centred, added to layer.
    static void addBattleBackground(eng::Node* layer, const std::string& path, const eng::Size& visibleSize);
};

} // namespace velkaris
