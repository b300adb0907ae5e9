/*
 * Adds only creation and a destructor log line to DebugEmptyLayer, from which the page's other
 * behaviour is inherited.
 */
#include "debug/Debug1002Scene.h"

#include "debug/DebugPageUtils.h"
#include "platform/engine/base/Logging.h"

namespace velkaris {

eng::Scene* Debug1002Scene::createScene() { return DebugPageUtils::sceneWith(create()); }

Debug1002Scene* Debug1002Scene::create() { return eng::createObject<Debug1002Scene>(); }

Debug1002Scene::~Debug1002Scene() { eng::log("Debug1002Scene destructor"); }

} // namespace velkaris
