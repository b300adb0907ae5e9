#include "platform/engine/nodes/DrawNode.h"

namespace eng {

DrawNode* DrawNode::create() { return createObject<DrawNode>(); }

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4B& color)
{
    Primitive primitive;
    primitive.kind = "rect";
    primitive.points = {origin, destination};
    primitive.color = color;
    m_primitives.push_back(primitive);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color)
{
    Primitive primitive;
    primitive.kind = "solidRect";
    primitive.points = {origin, destination};
    primitive.color = color;
    m_primitives.push_back(primitive);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4B& color)
{
    Primitive primitive;
    primitive.kind = "dot";
    primitive.points = {position};
    primitive.radius = radius;
    primitive.color = color;
    m_primitives.push_back(primitive);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& vertices, const Color4B& fillColor, float borderWidth,
                           const Color4B& borderColor)
{
    Primitive primitive;
    primitive.kind = "polygon";
    primitive.points = vertices;
    primitive.color = fillColor;
    primitive.borderWidth = borderWidth;
    primitive.borderColor = borderColor;
    m_primitives.push_back(primitive);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4B& color)
{
    Primitive primitive;
    primitive.kind = "line";
    primitive.points = {from, to};
    primitive.color = color;
    m_primitives.push_back(primitive);
}

void DrawNode::clear() { m_primitives.clear(); }

const std::vector<DrawNode::Primitive>& DrawNode::getPrimitives() const { return m_primitives; }

std::string DrawNode::describe() const
{
    std::string text = "primitives=" + std::to_string(m_primitives.size());
    for (const Primitive& primitive : m_primitives) {
        text += " " + primitive.kind;
    }
    return text;
}

} // namespace eng
