#pragma once

#include "platform/engine/base/BlendFunc.h"
#include "platform/engine/nodes/Node.h"

#include <string>

namespace eng {

class SpriteFrame;
class Texture2D;

// A node showing a texture or a rectangle of one. Nothing is drawn: the
// texture, its cache key and the rectangle are the state. A file that cannot
// be loaded still gives a usable sprite, empty and of size zero (logged).
class Sprite : public Node {
public:
    // An empty sprite.
    static Sprite* create();
    // Through the texture cache; the name given is the texture key.
    static Sprite* create(const std::string& fileName);
    // A rectangle of the file's picture, in texture pixels.
    static Sprite* create(const std::string& fileName, const Rect& rect);
    // The whole texture; null texture gives an empty sprite.
    static Sprite* createWithTexture(Texture2D* texture);
    // A rectangle of the texture, in texture pixels.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    // The frame's texture and rectangle; null frame gives an empty sprite.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    Sprite();
    ~Sprite() override;
    bool init() override;
    bool initWithFile(const std::string& fileName);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect);

    // Swaps the image; the content size follows the new texture. A missing
    // file leaves the sprite empty.
    void setTexture(const std::string& fileName);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const;
    // The texture cache key of the texture ("" when none).
    const std::string& getTextureKey() const;
    // The file asked for last, also when it was missing.
    const std::string& getFileName() const;
    // The part of the texture shown; the content size becomes its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const;
    // Shows the frame's texture and rectangle (null: nothing).
    void setSpriteFrame(SpriteFrame* frame);
    // A new frame of what the sprite shows now; null when it has no texture.
    SpriteFrame* getSpriteFrame() const;
    // ALPHA_PREMULTIPLIED until set (ADDITIVE for lights, ...).
    void setBlendFunc(const BlendFunc& blendFunc);
    const BlendFunc& getBlendFunc() const;
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const;
    bool isFlippedY() const;

    std::string describe() const override;

private:
    void assignTexture(Texture2D* texture, const std::string& key);

    Texture2D* m_texture = nullptr; // retained
    std::string m_textureKey;
    std::string m_fileName;
    Rect m_textureRect;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace eng
