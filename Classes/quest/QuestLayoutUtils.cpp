/*
 * Finds widgets of a quest layout by path and changes their text, visibility or picture, leaving
 * the layout alone when a widget is missing. Move types are turned into picture files here, so the
 * screens share one mapping.
 */
#include "quest/QuestLayoutUtils.h"

#include "platform/ui/Helper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace velkaris {

namespace {

const char kFlyIcon[] = "ccs/FriendWindowUi_StatusUi/icon_fly.png";

} // namespace

ui::Text* QuestLayoutUtils::textAt(eng::Node* root, const std::string& path)
{
    // The cast also gives null when the path leads to a widget that is not a text.
    return dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByPath(root, path));
}

void QuestLayoutUtils::setText(eng::Node* root, const std::string& path, const std::string& text)
{
    ui::Text* label = textAt(root, path);
    if (label != nullptr) {
        label->setString(text);
    }
}

void QuestLayoutUtils::setVisible(eng::Node* root, const std::string& path, bool visible)
{
    ui::Widget* widget = ui::Helper::seekWidgetByPath(root, path);
    if (widget != nullptr) {
        widget->setVisible(visible);
    }
}

const char* QuestLayoutUtils::getMoveTypeIcon(int moveType)
{
    switch (moveType) {
    case 1:
        return "ccs/FriendWindowUi_StatusUi/icon_short.png";
    case 3:
        return "ccs/FriendWindowUi_StatusUi/icon_long.png";
    default:
        // Move type 2 lands here along with 0, negative and unknown values, so the result is a
        // usable path for any input.
        return kFlyIcon;
    }
}

void QuestLayoutUtils::showMoveTypeIcon(eng::Node* root, int moveType)
{
    ui::ImageView* icon = dynamic_cast<ui::ImageView*>(ui::Helper::seekWidgetByPath(root, "icon_long"));
    if (icon == nullptr) {
        return;
    }
    icon->loadTexture(kFlyIcon);
    icon->loadTexture(getMoveTypeIcon(moveType));
}

} // namespace velkaris
