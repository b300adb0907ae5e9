/*
 * Keeps one process-wide pointer to the installed flow, which is borrowed and never deleted here.
 */
#include "ui/VelkarisSceneFlow.h"

namespace velkaris {

namespace {

VelkarisSceneFlow* installed = nullptr;

} // namespace

VelkarisSceneFlow* VelkarisSceneFlow::getInstance() { return installed; }

void VelkarisSceneFlow::setInstance(VelkarisSceneFlow* flow) { installed = flow; }

} // namespace velkaris
