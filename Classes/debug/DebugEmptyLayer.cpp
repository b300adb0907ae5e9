/*
 * Builds a black page whose single button returns to the scene below, as a base for pages with no
 * content of their own.
 */
#include "debug/DebugEmptyLayer.h"

#include "debug/DebugPageUtils.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/MenuItemImage.h"

namespace velkaris {

namespace {

const char* const kCloseButton = "images/debug_button.png";

} // namespace

DebugEmptyLayer::DebugEmptyLayer() = default;

DebugEmptyLayer::~DebugEmptyLayer() = default;

bool DebugEmptyLayer::init()
{
    if (!CommonXTLayer::init()) {
        return false;
    }
    // The background takes the window size, while the button is placed by the visible size.
    DebugPageUtils::addBlackBackground(this, m_winSize);
    eng::MenuItemImage* close = DebugPageUtils::addImageButton(
        this, kCloseButton, [this](eng::Ref* sender) { clickClose(sender); },
        DebugPageUtils::percentOf(m_visibleSize, 50.0f, 10.0f));
    DebugPageUtils::addButtonLabel(close, "閉じる");
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    return true;
}

// Popping returns to the scene beneath, so the page has to be pushed, not put in place by
// replaceScene.
void DebugEmptyLayer::clickClose(eng::Ref*) { eng::Director::getInstance()->popScene(); }

} // namespace velkaris
