#pragma once

#include "platform/engine/base/Size.h"
#include "platform/engine/base/Vec2.h"
#include "platform/engine/nodes/MenuItem.h"

#include <string>

namespace eng {
class MenuItemImage;
class Node;
class Scene;
} // namespace eng

namespace corvane {
class CommonBaseLabel;
} // namespace corvane

namespace velkaris {

// What the developer pages build alike: places by percent of the visible
// size (without the visible origin), image buttons each in a menu of its
// own at (0, 0), the black labels on them, the black page, and the drag
// scroll of the scrolling test scenes.
class DebugPageUtils {
public:
    // A new engine scene with layer (when not null) as its only child.
    static eng::Scene* sceneWith(eng::Node* layer);
    // (visible width x a / 100, visible height x b / 100).
    static eng::Vec2 percentOf(const eng::Size& visibleSize, float a, float b);
    // An image menu item showing picture normal and selected, bound to
    // callback, at position with tag; its menu at (0, 0) added to parent.
    static eng::MenuItemImage* addImageButton(eng::Node* parent, const std::string& picture,
                                              const eng::MenuItem::Callback& callback, const eng::Vec2& position,
                                              int tag = -1);
    // text in black, system font size 15, at the centre of button, added to it.
    static corvane::CommonBaseLabel* addButtonLabel(eng::Node* button, const std::string& text);
    // An opaque black colour layer of the window size, added to parent.
    static void addBlackBackground(eng::Node* parent, const eng::Size& winSize);

    // One move of a drag that scrolls node inside the visible area: the
    // finger's step from the last location (kept in beginX and beginY, the
    // step in moveX and moveY, all the scene's own), then each axis clamped
    // so that no edge of node comes inside the screen; the first test wins
    // (a node smaller than the screen sticks to 0 or to the far side).
    // Logs "beforeMapPositionY=%f" with node's y before the move.
    static void dragScroll(eng::Node* node, const eng::Size& visibleSize, const eng::Vec2& location, float* beginX,
                           float* beginY, float* moveX, float* moveY);

    // The scrolling scenes' moving button: child 200 of child 300 of child
    // 100 of layer moves (200, 0), (0, 100) and (-200, -100), 1 s each, for
    // ever. Nothing when the button is missing.
    static void runButtonLoop(eng::Node* layer);

private:
    DebugPageUtils() = delete;
};

} // namespace velkaris
