#pragma once

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Size.h"

namespace eng {

class Image;

// A picture ready to draw. Headless: keeps the picture's size, not the pixels.
class Texture2D : public Ref {
public:
    Texture2D() = default;

    // Takes the size of a decoded image; false for null or an empty image.
    bool initWithImage(const Image* image);
    // A blank picture of the size (render targets); false when either side is
    // not positive.
    bool initWithSize(int pixelsWide, int pixelsHigh, bool hasAlpha = true);

    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    // The size in pixels as a Size.
    Size getContentSize() const;
    bool hasAlpha() const { return m_hasAlpha; }

    // Sampling when scaled: linear (smoothed, the default) or nearest. The
    // texture is shared through the cache, so the switch holds for every
    // sprite showing it.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    bool isAntialiased() const { return m_antialiased; }

private:
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    bool m_hasAlpha = false;
    bool m_antialiased = true;
};

} // namespace eng
