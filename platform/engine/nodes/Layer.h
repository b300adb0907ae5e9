#pragma once

#include "platform/engine/nodes/Node.h"

namespace eng {

// A node that covers the design size, the base of the game's screens. Like a
// scene, its position places its bottom-left corner.
class Layer : public Node {
public:
    static Layer* create();

    bool init() override;
};

} // namespace eng
