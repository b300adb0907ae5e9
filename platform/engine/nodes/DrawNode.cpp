/*
 * Records drawing calls as a list of primitives. The draw methods go through add(), which appends
 * the kind, points and colour; dots, segments and polygons then fill in their extra fields on that
 * new entry. Byte-colour overloads convert and hand over to the float ones. The list grows until
 * clear() empties it.
 */
#include "platform/engine/nodes/DrawNode.h"

#include <utility>

namespace eng {

DrawNode* DrawNode::create() { return createObject<DrawNode>(); }

// Fields not passed here keep their defaults, so radius and border width are 0 unless the caller
// sets them afterwards.
void DrawNode::add(const char* kind, std::vector<Vec2> points, const Color4F& color)
{
    Primitive primitive;
    primitive.kind = kind;
    primitive.points = std::move(points);
    primitive.color = color;
    m_primitives.push_back(primitive);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    // Keeps the two corners as given, unsorted: a rectangle from (0, 0) to (4, 3) has two points,
    // not four.
    add("rect", {origin, destination}, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4B& color)
{
    drawRect(origin, destination, Color4F(color));
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    add("solidRect", {origin, destination}, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color)
{
    drawSolidRect(origin, destination, Color4F(color));
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color)
{
    add("dot", {position}, color);
    // back() is the dot that add() has just appended, so nothing may be recorded between the two
    // lines.
    m_primitives.back().radius = radius;
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4B& color)
{
    drawDot(position, radius, Color4F(color));
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor)
{
    // Must come before the pointer arithmetic below. An empty vector from the overload arrives
    // with count 0 and stops here too, whatever its data() returns.
    if (!vertices || count < 1) {
        return;
    }
    // Copies the vertices, so the caller's array need not outlive the call.
    add("polygon", std::vector<Vec2>(vertices, vertices + count), fillColor);
    m_primitives.back().borderWidth = borderWidth;
    m_primitives.back().borderColor = borderColor;
}

void DrawNode::drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor)
{
    drawPolygon(vertices.data(), static_cast<int>(vertices.size()), fillColor, borderWidth, borderColor);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& vertices, const Color4B& fillColor, float borderWidth,
                           const Color4B& borderColor)
{
    drawPolygon(vertices, Color4F(fillColor), borderWidth, Color4F(borderColor));
}

void DrawNode::drawSolidPoly(const Vec2* vertices, int count, const Color4F& color)
{
    // Recorded as an ordinary "polygon" with border width 0 and a transparent border, so the list
    // has no separate kind for it.
    drawPolygon(vertices, count, color, 0.0f, Color4F(0.0f, 0.0f, 0.0f, 0.0f));
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    add("segment", {from, to}, color);
    m_primitives.back().radius = radius;
}

// Unlike a segment, a line leaves the radius at 0.
void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) { add("line", {from, to}, color); }

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4B& color)
{
    drawLine(from, to, Color4F(color));
}

// Empties the list only; the blend function stays as set.
void DrawNode::clear() { m_primitives.clear(); }

const std::vector<DrawNode::Primitive>& DrawNode::getPrimitives() const { return m_primitives; }

void DrawNode::setBlendFunc(const BlendFunc& blendFunc) { m_blendFunc = blendFunc; }

const BlendFunc& DrawNode::getBlendFunc() const { return m_blendFunc; }

// Lists the kinds in drawing order: a rect and then a dot give "primitives=2 rect dot". The blend
// function is added only when it differs from the default.
std::string DrawNode::describe() const
{
    std::string text = "primitives=" + std::to_string(m_primitives.size());
    for (const Primitive& primitive : m_primitives) {
        text += " " + primitive.kind;
    }
    if (m_blendFunc != BlendFunc::ALPHA_PREMULTIPLIED) {
        text += " blend=" + m_blendFunc.describe();
    }
    return text;
}

} // namespace eng
