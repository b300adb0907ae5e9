/*
 * Records drawing as text entries instead of pixels. begin() pushes the texture on a list shared
 * by all instances, end() pops it, and getDrawingTarget() hands out the last entry, whose
 * recordDraw() appends to that texture's own draw list. clear() empties the draw list and leaves a
 * single entry in it. The size getters read m_texture, so initWithWidthAndHeight() must have
 * succeeded before they, describe() or getDrawnRect() are called.
 */
#include "platform/engine/nodes/RenderTexture.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/SceneDump.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Texture2D.h"

#include <algorithm>
#include <cstdio>

namespace eng {

namespace {

// Open textures, the innermost last. Not retained: a texture leaves the
// list when it ends or dies.
std::vector<RenderTexture*>& openTextures()
{
    static std::vector<RenderTexture*> open;
    return open;
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height)
{
    RenderTexture* texture = new RenderTexture();
    if (!texture->initWithWidthAndHeight(width, height)) {
        // Not yet autoreleased, so it is deleted directly; the destructor skips the members that
        // init left null.
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

RenderTexture::~RenderTexture()
{
    std::vector<RenderTexture*>& open = openTextures();
    if (std::find(open.begin(), open.end(), this) != open.end()) {
        eng::log("RenderTexture: destroyed while open for drawing");
        // Removed from wherever it sits in the list, not just the end, since the list holds raw
        // pointers and would otherwise hand out a dead one.
        open.erase(std::remove(open.begin(), open.end(), this), open.end());
    }
    if (m_sprite) {
        m_sprite->release();
    }
    if (m_texture) {
        m_texture->release();
    }
}

bool RenderTexture::initWithWidthAndHeight(int width, int height)
{
    if (!Node::init()) {
        return false;
    }
    Texture2D* texture = new Texture2D();
    if (!texture->initWithSize(width, height)) {
        eng::log("RenderTexture: bad size %dx%d", width, height);
        texture->release();
        return false;
    }
    // The reference from new passes to m_texture without a retain; the destructor gives it back,
    // as it does the sprite's retain below.
    m_texture = texture;
    m_sprite = Sprite::createWithTexture(texture);
    m_sprite->retain();
    m_sprite->setFlippedY(true);
    return true;
}

void RenderTexture::begin()
{
    // Keeps each texture in the list at most once, which end() relies on when it pops a single
    // entry.
    if (isDrawing()) {
        eng::log("RenderTexture::begin: already open for drawing");
        return;
    }
    openTextures().push_back(this);
}

void RenderTexture::beginWithClear(float red, float green, float blue, float alpha)
{
    begin();
    clear(red, green, blue, alpha);
}

void RenderTexture::end()
{
    std::vector<RenderTexture*>& open = openTextures();
    // Ends must mirror begins: with A opened and then B, A.end() is refused until B.end() has run.
    if (open.empty() || open.back() != this) {
        eng::log("RenderTexture::end: not the texture open for drawing");
        return;
    }
    open.pop_back();
}

bool RenderTexture::isDrawing() const
{
    const std::vector<RenderTexture*>& open = openTextures();
    return std::find(open.begin(), open.end(), this) != open.end();
}

void RenderTexture::clear(float red, float green, float blue, float alpha)
{
    m_clearColor = Color4F(red, green, blue, alpha);
    m_draws.clear();
    Draw draw;
    draw.kind = "clear";
    draw.clearColor = m_clearColor;
    m_draws.push_back(draw);
}

const Color4F& RenderTexture::getClearColor() const { return m_clearColor; }

Sprite* RenderTexture::getSprite() const { return m_sprite; }

int RenderTexture::getWidth() const { return m_texture->getPixelsWide(); }

int RenderTexture::getHeight() const { return m_texture->getPixelsHigh(); }

const std::vector<RenderTexture::Draw>& RenderTexture::getDrawList() const { return m_draws; }

std::string RenderTexture::getDrawListText() const
{
    std::string text;
    for (const Draw& draw : m_draws) {
        char line[160];
        if (draw.kind == "clear") {
            std::snprintf(line, sizeof line, "clear %g %g %g %g\n", draw.clearColor.r, draw.clearColor.g,
                          draw.clearColor.b, draw.clearColor.a);
            text += line;
            continue;
        }
        std::snprintf(line, sizeof line, " box=(%g,%g,%g,%g)\n", draw.box.origin.x, draw.box.origin.y,
                      draw.box.size.width, draw.box.size.height);
        // Depth 2 gives four spaces. The node's line is joined as a string, so only the box part
        // is bound by the 160-byte buffer.
        text += std::string(static_cast<std::size_t>(draw.depth) * 2, ' ') + draw.line + line;
    }
    return text;
}

RenderTexture* RenderTexture::getDrawingTarget()
{
    const std::vector<RenderTexture*>& open = openTextures();
    return open.empty() ? nullptr : open.back();
}

void RenderTexture::recordDraw(const Node* node, int depth, const Rect& box)
{
    Draw draw;
    draw.kind = "node";
    draw.depth = depth;
    // Stored as text now, so later changes to the node, or its destruction, leave the entry as it
    // was.
    draw.line = SceneDump::line(node);
    draw.box = box;
    m_draws.push_back(draw);
}

std::string RenderTexture::describe() const
{
    char text[160];
    std::snprintf(text, sizeof text, "texture=(%dx%d) clear=(%g,%g,%g,%g) draws=%zu", getWidth(), getHeight(),
                  m_clearColor.r, m_clearColor.g, m_clearColor.b, m_clearColor.a, m_draws.size());
    return text;
}

Rect RenderTexture::getDrawnRect() const
{
    const float width = static_cast<float>(getWidth());
    const float height = static_cast<float>(getHeight());
    // Centred on the node's origin: a 200x100 texture gives (-100,-50,200,100).
    return Rect(-width / 2.0f, -height / 2.0f, width, height);
}

} // namespace eng
