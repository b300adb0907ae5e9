/*
 * Hands set-up, entering and leaving the stage straight on to the base layer, with no state of its
 * own.
 */
#include "common/ui/CommonPartsLayer.h"

namespace corvane {

CommonPartsLayer::CommonPartsLayer() = default;

CommonPartsLayer::~CommonPartsLayer() = default;

bool CommonPartsLayer::init() { return CommonBaseLayer::init(); }

void CommonPartsLayer::onEnter() { CommonBaseLayer::onEnter(); }

void CommonPartsLayer::onExit() { CommonBaseLayer::onExit(); }

} // namespace corvane
