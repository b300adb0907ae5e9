#pragma once

#include "platform/engine/base/Size.h"

#include <string>

namespace eng {
class Node;
}

namespace velkaris {

class VelkarisLoadingLayer;
class VelkarisLoadingLayerDelegate;

// What the battle's screens do alike.
class QuestBattleSceneUtils {
public:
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
