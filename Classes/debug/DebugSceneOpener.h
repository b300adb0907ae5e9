#pragma once

#include <string>
#include <vector>

namespace velkaris {

// Starts a developer build at one of its developer scenes by class name
// (the host's --open): the scene replaces the running one. Three names are
// tools without a page of their own, run over an empty scene:
// "DebugUploadManager" posts every mock document, "DebugDownloadManager"
// starts its ten downloads, "LuaRun" runs the script harness's test script
// "test01" and its main and main2 with the scene's layer.
class DebugSceneOpener {
public:
    // False, changing nothing, for a name that is not among getNames().
    static bool open(const std::string& name);
    // Every name open() knows, in a fixed order.
    static std::vector<std::string> getNames();

private:
    DebugSceneOpener() = delete;
};

} // namespace velkaris
