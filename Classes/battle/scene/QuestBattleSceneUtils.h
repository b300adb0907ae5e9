#pragma once

#include "platform/engine/base/Size.h"

#include <string>

namespace eng {
class Node;
}

namespace velkaris {

class QuestBattleModel;
class QuestNormalBattleInputDto;

// What the battle's screens do alike.
class QuestBattleSceneUtils {
public:
    // The end of a battle on every way out that does not hand it on (the
    // win's last page, retire, give-up, a refused reconnect, the script
    // error's way to the record upload, the ways out to my page): the
    // battle script state is closed (first, before anything it reaches
    // goes), the battle model lets go of its waves and grids and gives up
    // the reference the preparation screen made and handed along with it,
    // and the input object is deleted.
    // Either pointer may be null; the callers forget both afterwards.
    static void releaseBattle(QuestBattleModel* battleModel, QuestNormalBattleInputDto* inputDto);
    // The quest's battle background (a picture name from
    // VelkarisSceneFunction::getBattleBgImagePath), stretched over the
    // visible size and centred, added to layer.
    static void addBattleBackground(eng::Node* layer, const std::string& path, const eng::Size& visibleSize);
};

} // namespace velkaris
