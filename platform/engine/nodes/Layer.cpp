/*
 * Sizes a node to the Director's window and centres its anchor without letting the anchor shift
 * its position.
 */
#include "platform/engine/nodes/Layer.h"

#include "platform/engine/director/Director.h"

namespace eng {

Layer* Layer::create() { return createObject<Layer>(); }

bool Layer::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace eng
