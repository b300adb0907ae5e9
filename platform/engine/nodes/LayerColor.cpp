/*
 * Keeps the fill in the node's own colour and opacity rather than in new fields. Each way of
 * creating a layer ends in the initWithColor that takes a size; without a given size it gets the
 * window's.
 */
#include "platform/engine/nodes/LayerColor.h"

#include "platform/engine/director/Director.h"

#include <cstdio>

namespace eng {

LayerColor* LayerColor::create() { return createObject<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color)
{
    LayerColor* layer = new LayerColor();
    if (layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    // Not autoreleased yet, so a failed layer is deleted directly and the caller gets null.
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    LayerColor* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color)
{
    const Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // Has to follow Layer::init, which sets the window size and would overwrite this one.
    setContentSize(Size(width, height));
    return true;
}

// Rejoins what initWithColor split: (255, 0, 0, 128) is kept as colour (255, 0, 0) and opacity
// 128.
Color4B LayerColor::getColor4B() const
{
    const Color3B& color = getColor();
    return Color4B(color.r, color.g, color.b, getOpacity());
}

std::string LayerColor::describe() const
{
    const Color3B& color = getColor();
    char text[32];
    // Two hex digits per channel, so (255, 128, 0) gives "color=#ff8000"; the opacity is left out.
    std::snprintf(text, sizeof text, "color=#%02x%02x%02x", color.r, color.g, color.b);
    return text;
}

} // namespace eng
