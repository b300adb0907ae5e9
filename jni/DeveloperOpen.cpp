/*
 * Passes the name to DebugSceneOpener; a null name gives 0.
 */
#include "jni/DeveloperOpen.h"

#include "debug/DebugSceneOpener.h"

extern "C" {

int velkaris_open_developer_scene(const char* name)
{
    return name != nullptr && velkaris::DebugSceneOpener::open(name) ? 1 : 0;
}
}
