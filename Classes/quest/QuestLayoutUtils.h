#pragma once

#include <string>

namespace eng {
class Node;
}

namespace ui {
class Text;
class Widget;
} // namespace ui

namespace velkaris {

// The widget look-ups the quest screens' layouts share.
class QuestLayoutUtils {
public:
    // The text widget at path below root ("quest/num"); null when missing.
    static ui::Text* textAt(eng::Node* root, const std::string& path);
    // Sets that text; nothing when missing.
    static void setText(eng::Node* root, const std::string& path, const std::string& text);
    // The widget at path, shown or hidden; nothing when missing.
    static void setVisible(eng::Node* root, const std::string& path, bool visible);
    // The move type's picture: 1 short, 3 long, 2 and anything else fly.
    static const char* getMoveTypeIcon(int moveType);
    // The icon widget "icon_long" of root shows the fly picture, then that of
    // the move type.
    static void showMoveTypeIcon(eng::Node* root, int moveType);
};

} // namespace velkaris
