/*
 * Finds widgets in a node tree by name, tag or path, and loads and holds textures for the widgets.
 * The seek functions walk whole subtrees, while a path is followed one level at a time through
 * getChildWidgetByName. The loaders return a texture without retaining it for the caller;
 * keepTexture is the step that takes a reference.
 */
#include "platform/ui/Helper.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace ui {

namespace {

// A scroll view keeps its children in its inner container.
const eng::Node* childrenHolder(const eng::Node* node)
{
    if (const auto* scroll = dynamic_cast<const ScrollView*>(node)) {
        return scroll->getInnerContainer();
    }
    return node;
}

} // namespace

Widget* Helper::getChildWidgetByName(const eng::Node* parent, const std::string& name)
{
    if (!parent) {
        return nullptr;
    }
    for (eng::Node* child : childrenHolder(parent)->getChildren()) {
        if (child->getName() == name) {
            // A plain node of the same name does not end the search; a widget further on can still
            // match.
            if (auto* widget = dynamic_cast<Widget*>(child)) {
                return widget;
            }
        }
    }
    return nullptr;
}

Widget* Helper::seekWidgetByName(eng::Node* root, const std::string& name)
{
    if (!root) {
        return nullptr;
    }
    auto* widget = dynamic_cast<Widget*>(root);
    if (widget && widget->getName() == name) {
        return widget;
    }
    // Nodes that are not widgets are searched too. A match deep under the first child wins over
    // the second child itself.
    for (eng::Node* child : root->getChildren()) {
        if (Widget* found = seekWidgetByName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

Widget* Helper::seekWidgetByTag(eng::Node* root, int tag)
{
    if (!root) {
        return nullptr;
    }
    auto* widget = dynamic_cast<Widget*>(root);
    if (widget && widget->getTag() == tag) {
        return widget;
    }
    for (eng::Node* child : root->getChildren()) {
        if (Widget* found = seekWidgetByTag(child, tag)) {
            return found;
        }
    }
    return nullptr;
}

Widget* Helper::seekWidgetByPath(eng::Node* root, const std::string& path)
{
    Widget* current = dynamic_cast<Widget*>(root);
    std::string::size_type start = 0;
    while (current && start < path.size()) {
        // For "exp/bar" the first round takes characters 0 to 2 and sets start to 4; the second
        // finds no slash, takes "bar" and sets start to 8, past the end. A missing step makes
        // current null and stops the loop.
        const std::string::size_type slash = path.find('/', start);
        const std::string::size_type end = slash == std::string::npos ? path.size() : slash;
        current = getChildWidgetByName(current, path.substr(start, end - start));
        start = end + 1;
    }
    return current;
}

eng::Texture2D* Helper::loadTexture(const std::string& fileName, const char* who)
{
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    // The cache is asked first, so a texture stored under a key that is no file name can be found
    // as well.
    eng::Texture2D* texture = cache->getTextureForKey(fileName);
    if (!texture) {
        texture = cache->addImage(fileName);
    }
    if (!texture) {
        eng::log("%s: cannot load texture %s", who, fileName.c_str());
    }
    return texture;
}

eng::Texture2D* Helper::loadTexture(const std::string& fileName, Widget::TextureResType type, const char* who)
{
    if (type != Widget::TextureResType::LOCAL) {
        eng::log("%s: sprite sheet textures are not supported (%s)", who, fileName.c_str());
        return nullptr;
    }
    return loadTexture(fileName, who);
}

void Helper::keepTexture(eng::Texture2D*& slot, eng::Texture2D* texture)
{
    // Retaining comes before releasing in case both are the same texture: a count of 1 goes to 2
    // and back to 1, where the other order would reach 0 and destroy it.
    if (texture) {
        texture->retain();
    }
    if (slot) {
        slot->release();
    }
    slot = texture;
}

} // namespace ui
