#pragma once

#include "platform/engine/base/Color4B.h"
#include "platform/engine/nodes/Node.h"

#include <string>
#include <vector>

namespace eng {

// A node that records vector primitives (nothing is drawn).
class DrawNode : public Node {
public:
    struct Primitive {
        std::string kind; // "rect", "solidRect", "dot", "polygon", "line"
        std::vector<Vec2> points;
        float radius = 0.0f;      // dot
        float borderWidth = 0.0f; // polygon
        Color4B color;            // outline or fill
        Color4B borderColor;      // polygon
    };

    static DrawNode* create();

    // An outlined rectangle between two corners.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4B& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color);
    void drawDot(const Vec2& position, float radius, const Color4B& color);
    void drawPolygon(const std::vector<Vec2>& vertices, const Color4B& fillColor, float borderWidth,
                     const Color4B& borderColor);
    void drawLine(const Vec2& from, const Vec2& to, const Color4B& color);
    // Forgets every primitive.
    void clear();
    const std::vector<Primitive>& getPrimitives() const;

    std::string describe() const override;

private:
    std::vector<Primitive> m_primitives;
};

} // namespace eng
