/*
 * Builds a plain white page on the common frame layer and can wrap it in a scene of its own. The
 * enter and exit hooks add nothing to the base.
 */
#include "app/ForceUpdateScene.h"

#include "platform/engine/base/Color4B.h"
#include "platform/engine/nodes/LayerColor.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Scene.h"

namespace velkaris {

eng::Scene* ForceUpdateScene::createScene()
{
    eng::Scene* scene = eng::Scene::create();
    ForceUpdateScene* layer = create();
    // When the layer could not be made, the caller still gets a scene, but an empty one.
    if (scene != nullptr && layer != nullptr) {
        scene->addChild(layer);
    }
    return scene;
}

ForceUpdateScene* ForceUpdateScene::create() { return eng::createObject<ForceUpdateScene>(); }

ForceUpdateScene::ForceUpdateScene() = default;

ForceUpdateScene::~ForceUpdateScene() { eng::log("ForceUpdateScene destructor"); }

void ForceUpdateScene::onEnter() { CommonFrameLayer::onEnter(); }

void ForceUpdateScene::onExit() { CommonFrameLayer::onExit(); }

bool ForceUpdateScene::init()
{
    if (!CommonFrameLayer::init()) {
        return false;
    }
    eng::LayerColor* white = eng::LayerColor::create(eng::Color4B(255, 255, 255, 255));
    if (white == nullptr) {
        // Failing here makes create() return null instead of a page without its background.
        return false;
    }
    addChild(white);
    return true;
}

} // namespace velkaris
