#pragma once

#include "platform/engine/base/Size.h"

#include <string>

namespace eng {
class Node;
}

namespace velkaris {

class QuestBattleModel;
class QuestNormalBattleInputDto;
class VelkarisLoadingLayer;
class VelkarisLoadingLayerDelegate;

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
    // Keeps layer in *kept (retained; the one kept before is detached from
    // its delegate and released); null just lets the kept one go.
    static void keepLoadingLayer(VelkarisLoadingLayer** kept, VelkarisLoadingLayer* layer);
    // A new loading layer of that request type, kept in *kept before it
    // starts (the start hands it to the manager at once), heard by delegate,
    // shown on parent with its animation running when animate holds. Null
    // when none could be made; *kept is then unchanged.
    static VelkarisLoadingLayer* showLoadingLayer(eng::Node* parent, VelkarisLoadingLayerDelegate* delegate,
                                                  int requestType, VelkarisLoadingLayer** kept, bool animate = true);
};

} // namespace velkaris
