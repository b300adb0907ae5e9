#include "flow/VelkarisGameSceneFlow.h"

namespace {

// Linked into every test program of the game: its screens reach the next
// one through the game's flow, as after the app-init hook, unless a test
// puts its own in.
const bool kGameSceneFlowInstalled = [] {
    velkaris::VelkarisSceneFlow::setInstance(velkaris::VelkarisGameSceneFlow::getInstance());
    return true;
}();

} // namespace
