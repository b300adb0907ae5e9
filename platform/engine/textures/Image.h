#pragma once

#include "platform/engine/base/Ref.h"

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

// A decoded picture: PNG (libpng) or JPEG (libjpeg), held as 8-bit RGBA rows
// from the top. Bytes that do not decode as a whole picture are refused: a
// side beyond kMaxSide, fewer bytes than the picture's size needs at the
// best compression its format allows (checked before the pixels are
// allocated, so a few bytes cannot claim a quarter of a gigabyte), a JPEG
// whose picture data is cut short or missing (a scan that holds nothing) or
// arithmetic-coded. Each of these refusals is logged ("Image: ...").
class Image : public Ref {
public:
    Image() = default;

    // Decodes the bytes; false (and the image left empty) when they are not a
    // complete PNG or JPEG, or the picture is too large for them or at all.
    bool initWithImageData(const unsigned char* data, std::size_t length);
    // Reads the file (name resolved by FileUtils) and decodes it as above.
    bool initWithImageFile(const std::string& path);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    // RGBA bytes, width * height * 4; empty before a successful init.
    const std::vector<unsigned char>& getData() const { return m_pixels; }
    // True for a PNG with an alpha channel or transparency.
    bool hasAlpha() const { return m_hasAlpha; }

    // Writes the picture as a PNG file at path (a name ending ".png"; the
    // folder must exist), replacing a file there atomically: RGB when isToRGB
    // (alpha dropped), else RGBA. False, logged, for an empty image, another
    // extension or a failed write.
    bool saveToFile(const std::string& path, bool isToRGB = true) const;

    // Largest width or height accepted: what phone GPUs hold as one texture
    // (a few bytes can claim any size).
    static const int kMaxSide = 4096;

private:
    void clear();

    int m_width = 0;
    int m_height = 0;
    bool m_hasAlpha = false;
    std::vector<unsigned char> m_pixels;
};

} // namespace eng
