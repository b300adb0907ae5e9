#include "ui/VelkarisLayerUtils.h"

#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerTouchOneByOne.h"

namespace velkaris {

void VelkarisLayerUtils::claimTouches(eng::Node* layer, const std::function<bool(eng::Touch*, eng::Event*)>& began,
                                      int priority)
{
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = began;
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, layer);
    dispatcher->setPriority(listener, priority);
}

} // namespace velkaris
