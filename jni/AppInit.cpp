#include "jni/AppInit.h"

#include "app/GameApplication.h"
#include "flow/VelkarisGameSceneFlow.h"
#include "platform/engine/base/Log.h"

extern "C" {

JNIEXPORT void JNICALL velkaris_app_init(JNIEnv*, jobject)
{
    eng::platformLog(eng::LogPriority::Debug, "main", "velkaris_app_init");
    // Every screen reaches the next one through the game's flow (unless a
    // test has put its own in).
    if (velkaris::VelkarisSceneFlow::getInstance() == nullptr) {
        velkaris::VelkarisSceneFlow::setInstance(velkaris::VelkarisGameSceneFlow::getInstance());
    }
    // Constructing it makes it the engine's application; never destroyed.
    new velkaris::GameApplication();
}
}
