#pragma once

extern "C" {

// Developer builds only: the host's --open. After launch, the developer
// scene of that class name ("DebugTopScene", "DebugUploadManager" for the
// mock document builder, ...) replaces the first scene. 1 when there is
// such a scene, 0 otherwise (nothing changes).
int velkaris_open_developer_scene(const char* name);
}
