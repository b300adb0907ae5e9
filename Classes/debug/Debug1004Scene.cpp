/*
 * Wraps a newly created page in a scene for the caller to show, and logs when the page is
 * destroyed.
 */
#include "debug/Debug1004Scene.h"

#include "debug/DebugPageUtils.h"
#include "platform/engine/base/Logging.h"

namespace velkaris {

eng::Scene* Debug1004Scene::createScene() { return DebugPageUtils::sceneWith(create()); }

Debug1004Scene* Debug1004Scene::create() { return eng::createObject<Debug1004Scene>(); }

Debug1004Scene::~Debug1004Scene() { eng::log("Debug1004Scene destructor"); }

} // namespace velkaris
