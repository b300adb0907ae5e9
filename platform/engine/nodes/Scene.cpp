/*
 * Sets a scene up to the Director's window size and traces each entry under a name worked out from
 * its class or its layers.
 */
#include "platform/engine/nodes/Scene.h"

#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/base/Trace.h"

namespace eng {

Scene* Scene::create() { return createObject<Scene>(); }

bool Scene::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Scene::onEnter()
{
    Trace::getInstance()->record("scene", getContentName());
    Node::onEnter();
}

std::string Scene::getContentName() const
{
    const std::string own = getDescription();
    if (own != "Scene") {
        return own;
    }
    // Only a fallback: layers described as Layer then TitleLayer give "TitleLayer", while
    // LayerColor then Layer give "LayerColor", the first one seen.
    std::string firstLayer;
    for (const Node* child : getChildren()) {
        if (!dynamic_cast<const Layer*>(child)) {
            continue;
        }
        const std::string name = child->getDescription();
        if (name != "Layer" && name != "LayerColor") {
            return name;
        }
        if (firstLayer.empty()) {
            firstLayer = name;
        }
    }
    return firstLayer.empty() ? own : firstLayer;
}

} // namespace eng
