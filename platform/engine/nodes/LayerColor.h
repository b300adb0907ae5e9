#pragma once

#include "platform/engine/base/Color4B.h"
#include "platform/engine/nodes/Layer.h"

#include <string>

namespace eng {

// A layer filled with one colour; the colour's alpha is the layer's opacity.
class LayerColor : public Layer {
public:
    // Covers the design size.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    // Colour and opacity together.
    Color4B getColor4B() const;
    std::string describe() const override;
};

} // namespace eng
