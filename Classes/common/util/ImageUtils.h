#pragma once

#include <vector>

namespace eng {
class Sprite;
}

namespace corvane {

// Image bytes as sprites, and an HTTP answer's body as a byte pointer.
// Static and stateless.
class ImageUtils {
public:
    // A new autoreleased sprite showing the decoded bytes; the sprite holds
    // the only reference to its texture (nothing is cached). Null for null or
    // empty bytes or bytes that do not decode as a picture.
    static eng::Sprite* parseBinaryToSprite(unsigned char* bytes, long length);
    // length = the buffer's size; bytes = its first byte when it has one,
    // else left as the caller set it. Nothing is copied: bytes is valid only
    // while the buffer lives. A null buffer counts as empty.
    static void parseResponseBufferToBinary(std::vector<char>* buffer, unsigned char*& bytes, long& length);
};

} // namespace corvane
