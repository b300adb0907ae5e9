#pragma once

#include "platform/ui/Widget.h"

#include <string>

namespace eng {
class Node;
class Texture2D;
} // namespace eng

namespace ui {

// Lookups in widget trees and the picture loading that the widgets share.
class Helper {
public:
    // The direct child of that name that is a widget; null when none.
    static Widget* getChildWidgetByName(const eng::Node* parent, const std::string& name);
    // Depth first, the root included; null when none.
    static Widget* seekWidgetByName(eng::Node* root, const std::string& name);
    static Widget* seekWidgetByTag(eng::Node* root, int tag);
    // Names separated by "/", each among the direct children of the one
    // before ("exp/bar"); "" is the root itself. Null when a step is missing.
    static Widget* seekWidgetByPath(eng::Node* root, const std::string& path);
    // A picture by texture-cache key or by file name; null (and a log line
    // naming `who`) when neither gives one.
    static eng::Texture2D* loadTexture(const std::string& fileName, const char* who);
    // The same for LOCAL; a sprite-frame name (PLIST) gives null and the log
    // line "<who>: sprite sheet textures are not supported (<name>)".
    static eng::Texture2D* loadTexture(const std::string& fileName, Widget::TextureResType type, const char* who);
    // Puts the texture (may be null) in a slot that holds a reference:
    // retains it and releases the one the slot held.
    static void keepTexture(eng::Texture2D*& slot, eng::Texture2D* texture);
};

} // namespace ui
