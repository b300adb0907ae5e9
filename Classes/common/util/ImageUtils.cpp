/*
 * Decodes picture bytes into a sprite through a temporary image, and exposes a response buffer as
 * the pointer and length that decoding takes; an empty buffer gives length 0, for which the
 * decoder returns null.
 */
#include "common/util/ImageUtils.h"

#include "platform/engine/textures/Image.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Texture2D.h"

namespace corvane {

eng::Sprite* ImageUtils::parseBinaryToSprite(unsigned char* bytes, long length)
{
    if (bytes == nullptr || length <= 0) {
        return nullptr;
    }
    eng::Image* image = new eng::Image();
    eng::Sprite* sprite = nullptr;
    if (image->initWithImageData(bytes, static_cast<std::size_t>(length))) {
        eng::Texture2D* texture = new eng::Texture2D();
        if (texture->initWithImage(image)) {
            sprite = eng::Sprite::createWithTexture(texture);
        }
        // Drops the maker's reference: the sprite's own keeps the texture alive, and without a
        // sprite the texture is freed here.
        texture->release();
    }
    image->release();
    return sprite;
}

void ImageUtils::parseResponseBufferToBinary(std::vector<char>* buffer, unsigned char*& bytes, long& length)
{
    if (buffer == nullptr) {
        length = 0;
        return;
    }
    length = static_cast<long>(buffer->size());
    if (length > 0) {
        bytes = reinterpret_cast<unsigned char*>(buffer->data());
    }
}

} // namespace corvane
