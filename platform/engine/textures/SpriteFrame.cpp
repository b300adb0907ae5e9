/*
 * Ties a rectangle to a texture and holds a reference on that texture for the frame's lifetime.
 * The factories and clone all end in init, which refuses a null texture.
 */
#include "platform/engine/textures/SpriteFrame.h"

#include "platform/engine/textures/Texture2D.h"
#include "platform/engine/textures/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(const std::string& fileName, const Rect& rect)
{
    return createWithTexture(TextureCache::getInstance()->addImage(fileName), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return createObject<SpriteFrame>(texture, rect);
}

SpriteFrame::~SpriteFrame()
{
    if (m_texture) {
        m_texture->release();
    }
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect)
{
    if (!texture) {
        return false;
    }
    // Reached only with a non-null texture, so after a refused init m_texture is still null and
    // the destructor releases nothing.
    texture->retain();
    m_texture = texture;
    m_rect = rect;
    return true;
}

Texture2D* SpriteFrame::getTexture() const { return m_texture; }

const Rect& SpriteFrame::getRect() const { return m_rect; }

const Size& SpriteFrame::getOriginalSize() const { return m_rect.size; }

SpriteFrame* SpriteFrame::clone() const { return createWithTexture(m_texture, m_rect); }

} // namespace eng
