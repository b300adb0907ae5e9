#pragma once

#include "platform/engine/base/Rect.h"
#include "platform/engine/base/Ref.h"

#include <string>

namespace eng {

class Texture2D;

// A rectangle of a texture that a sprite shows. A sprite hands out the frame
// it shows (Sprite::getSpriteFrame), so code can make another sprite of the
// same picture.
class SpriteFrame : public Ref {
public:
    // Through the texture cache; null when the file does not load.
    static SpriteFrame* create(const std::string& fileName, const Rect& rect);
    // Null for a null texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);

    SpriteFrame() = default;
    ~SpriteFrame() override;
    bool init(Texture2D* texture, const Rect& rect);

    // Retained by the frame.
    Texture2D* getTexture() const;
    // In texture pixels.
    const Rect& getRect() const;
    // The size the frame stands for (the rectangle's size).
    const Size& getOriginalSize() const;
    // Another frame of the same texture and rectangle.
    SpriteFrame* clone() const;

private:
    Texture2D* m_texture = nullptr;
    Rect m_rect;
};

} // namespace eng
