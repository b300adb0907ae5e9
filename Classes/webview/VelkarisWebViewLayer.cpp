/*
 * Forwards init, enter and exit unchanged to CommonBaseLayer, so a subclass that overrides one has
 * to call it on to reach the base.
 */
#include "webview/VelkarisWebViewLayer.h"

namespace velkaris {

VelkarisWebViewLayer::VelkarisWebViewLayer() = default;

VelkarisWebViewLayer::~VelkarisWebViewLayer() = default;

bool VelkarisWebViewLayer::init() { return corvane::CommonBaseLayer::init(); }

void VelkarisWebViewLayer::onEnter() { corvane::CommonBaseLayer::onEnter(); }

void VelkarisWebViewLayer::onExit() { corvane::CommonBaseLayer::onExit(); }

} // namespace velkaris
