/*
 * Sets a texture's size and alpha flag through one of two init calls, both of which reject a side
 * of zero or less before writing a field, so a failed call leaves the texture as it was.
 */
#include "platform/engine/textures/Texture2D.h"

#include "platform/engine/textures/Image.h"

namespace eng {

bool Texture2D::initWithImage(const Image* image)
{
    if (image == nullptr || image->getWidth() <= 0 || image->getHeight() <= 0) {
        return false;
    }
    // Only measurements are copied, so the texture does not need the image afterwards.
    m_pixelsWide = image->getWidth();
    m_pixelsHigh = image->getHeight();
    m_hasAlpha = image->hasAlpha();
    return true;
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh, bool hasAlpha)
{
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        return false;
    }
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_hasAlpha = hasAlpha;
    return true;
}

void Texture2D::setAntiAliasTexParameters() { m_antialiased = true; }

void Texture2D::setAliasTexParameters() { m_antialiased = false; }

Size Texture2D::getContentSize() const
{
    return Size(static_cast<float>(m_pixelsWide), static_cast<float>(m_pixelsHigh));
}

} // namespace eng
