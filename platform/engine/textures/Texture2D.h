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

    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    // The size in pixels as a Size.
    Size getContentSize() const;
    bool hasAlpha() const { return m_hasAlpha; }

private:
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    bool m_hasAlpha = false;
};

} // namespace eng
