#pragma once

#include <string>

namespace eng {
class Node;
class Texture2D;
} // namespace eng

namespace ui {

class Widget;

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
};

} // namespace ui
