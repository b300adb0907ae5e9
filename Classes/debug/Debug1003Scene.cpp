/*
 * Wraps DebugEmptyLayer under its own type, so creation yields a distinct page whose destruction
 * can be told apart in the log.
 */
#include "debug/Debug1003Scene.h"

#include "debug/DebugPageUtils.h"
#include "platform/engine/base/Logging.h"

namespace velkaris {

eng::Scene* Debug1003Scene::createScene() { return DebugPageUtils::sceneWith(create()); }

Debug1003Scene* Debug1003Scene::create() { return eng::createObject<Debug1003Scene>(); }

Debug1003Scene::~Debug1003Scene() { eng::log("Debug1003Scene destructor"); }

} // namespace velkaris
