// The picture reader (PNG and JPEG): any bytes decode to a whole picture
// within the size limit or are refused, leaving the image empty.
#include "platform/engine/textures/Image.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    eng::Image image;
    if (!image.initWithImageData(data, size)) {
        if (image.getWidth() != 0 || image.getHeight() != 0 || !image.getData().empty()) {
            std::abort();
        }
        return 0;
    }
    const std::size_t expected =
        static_cast<std::size_t>(image.getWidth()) * static_cast<std::size_t>(image.getHeight()) * 4;
    if (image.getWidth() <= 0 || image.getHeight() <= 0 || image.getWidth() > eng::Image::kMaxSide ||
        image.getHeight() > eng::Image::kMaxSide || image.getData().size() != expected) {
        std::abort();
    }
    return 0;
}
