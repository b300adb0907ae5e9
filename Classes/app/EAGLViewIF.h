#pragma once

namespace eng {
class Node;
} // namespace eng

namespace velkaris {
namespace IF {

// The game view's side of the touch routing over the web view. The activity
// keeps the rectangles and the flag; nothing is kept here. Main thread only.
class EAGLViewIF {
public:
    // Registers the node's rectangle in frame pixels, origin top-left: its
    // bounding box moved by minus its anchor point in points, flipped to run
    // down from the top of the design space and scaled per axis from design
    // units to the frame (exact-fit design resolution).
    static void add(const eng::Node* node);
    // Clears every registered rectangle.
    static void removeAll();
    // True: the web view takes touches outside the rectangles.
    static void setTouchEvent(bool flag);
    // Reads back what setTouchEvent set; true without the Java side.
    static bool getTouchEvent();

    EAGLViewIF() = delete;
};

} // namespace IF
} // namespace velkaris
