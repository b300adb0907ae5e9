#pragma once

#include "platform/engine/base/BlendFunc.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/base/Color4F.h"
#include "platform/engine/nodes/Node.h"

#include <string>
#include <vector>

namespace eng {

// A node that records vector primitives in its own space, in the order drawn
// (nothing is drawn). Colours are kept as floats; the byte overloads convert.
class DrawNode : public Node {
public:
    struct Primitive {
        // "rect", "solidRect", "dot", "polygon", "line", "segment"
        std::string kind;
        std::vector<Vec2> points;
        float radius = 0.0f;      // dot, segment
        float borderWidth = 0.0f; // polygon
        Color4F color;            // outline, line or fill
        Color4F borderColor;      // polygon
    };

    static DrawNode* create();

    // An outlined rectangle between two corners.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4B& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4B& color);
    // A filled polygon with a border (width 0: none). A null list or a count
    // below 1 records nothing.
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawPolygon(const std::vector<Vec2>& vertices, const Color4B& fillColor, float borderWidth,
                     const Color4B& borderColor);
    // A filled polygon without border.
    void drawSolidPoly(const Vec2* vertices, int count, const Color4F& color);
    // A thick line with round ends of the radius.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4B& color);
    // Forgets every primitive.
    void clear();
    const std::vector<Primitive>& getPrimitives() const;

    // ALPHA_PREMULTIPLIED until set.
    void setBlendFunc(const BlendFunc& blendFunc);
    const BlendFunc& getBlendFunc() const;

    std::string describe() const override;

private:
    void add(const char* kind, std::vector<Vec2> points, const Color4F& color);

    std::vector<Primitive> m_primitives;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace eng
