#include "jni/AppInit.h"

#include "app/GameApplication.h"
#include "platform/engine/base/Log.h"

extern "C" {

JNIEXPORT void JNICALL velkaris_app_init(JNIEnv*, jobject)
{
    // The engine log stands in for the platform's debug log (tag "main").
    eng::log("velkaris_app_init");
    // Constructing it makes it the engine's application; never destroyed.
    new velkaris::GameApplication();
}
}
