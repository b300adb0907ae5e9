#pragma once

#include "platform/engine/nodes/Node.h"

#include <string>

namespace eng {

// The root of a screen's tree, the unit of the Director's scene stack. It
// covers the design size; its position places its bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();

    bool init() override;
    // Records the scene in the run trace ("scene", its content name) before
    // its children enter.
    void onEnter() override;
    // What the scene shows, for traces and stack read-outs: the class name of
    // a Scene subclass; otherwise that of its first game layer (a layer that
    // is not a plain Layer or LayerColor), else of its first layer, else
    // "Scene".
    virtual std::string getContentName() const;
};

} // namespace eng
