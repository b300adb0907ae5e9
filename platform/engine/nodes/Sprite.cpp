/*
 * Keeps a node's picture as a retained texture, its cache key and a rectangle, with the content
 * size following the rectangle. File names, textures and sprite frames all end in assignTexture,
 * which swaps the reference and resets the rectangle to the whole texture. A narrower rectangle
 * must therefore be set after the texture, the order the factories and setSpriteFrame follow. The
 * blend function and flips are plain values that a change of texture leaves alone.
 */
#include "platform/engine/nodes/Sprite.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/textures/SpriteFrame.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/engine/textures/TextureCache.h"

namespace eng {

Sprite* Sprite::create() { return createObject<Sprite>(); }

Sprite* Sprite::create(const std::string& fileName)
{
    Sprite* sprite = new Sprite();
    // The result is ignored on purpose of the contract: callers get a sprite even when loading
    // fails, and test getTexture() to find out.
    sprite->initWithFile(fileName);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect)
{
    Sprite* sprite = create(fileName);
    // Without a texture the rectangle is skipped, so a missing file keeps size zero instead of
    // taking the size asked for.
    if (sprite->getTexture()) {
        sprite->setTextureRect(rect);
    }
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    Sprite* sprite = new Sprite();
    sprite->initWithTexture(texture);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    Sprite* sprite = new Sprite();
    sprite->initWithTexture(texture, rect);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Sprite::~Sprite()
{
    // Gives back the reference taken in assignTexture.
    if (m_texture) {
        m_texture->release();
    }
}

bool Sprite::init() { return Node::init(); }

bool Sprite::initWithFile(const std::string& fileName)
{
    Node::init();
    setTexture(fileName);
    return m_texture != nullptr;
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    Node::init();
    setTexture(texture);
    return texture != nullptr;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect)
{
    Node::init();
    setTexture(texture);
    if (texture) {
        setTextureRect(rect);
    }
    return texture != nullptr;
}

void Sprite::setTexture(const std::string& fileName)
{
    // Recorded before loading, so describe() can name a file that failed. An empty name skips the
    // cache and takes the same failure path.
    m_fileName = fileName;
    Texture2D* texture = fileName.empty() ? nullptr : TextureCache::getInstance()->addImage(fileName);
    if (!texture) {
        eng::log("Sprite: cannot load image %s", fileName.c_str());
        assignTexture(nullptr, std::string());
        return;
    }
    assignTexture(texture, fileName);
}

void Sprite::setTexture(Texture2D* texture)
{
    // Looks the key up by pointer and leaves m_fileName as it was, so the two can name different
    // images.
    assignTexture(texture, TextureCache::getInstance()->getKeyForTexture(texture));
}

void Sprite::assignTexture(Texture2D* texture, const std::string& key)
{
    // Retain comes before release: when the same texture is set again and this sprite holds the
    // last reference, the other order would destroy it.
    if (texture) {
        texture->retain();
    }
    if (m_texture) {
        m_texture->release();
    }
    m_texture = texture;
    m_textureKey = key;
    const Size size = texture ? texture->getContentSize() : Size(0.0f, 0.0f);
    // Drops any earlier sub-rectangle. A 64x32 texture gives (0, 0, 64, 32) and content size
    // 64x32; null gives size zero.
    setTextureRect(Rect(Vec2(0.0f, 0.0f), size));
}

Texture2D* Sprite::getTexture() const { return m_texture; }

const std::string& Sprite::getTextureKey() const { return m_textureKey; }

const std::string& Sprite::getFileName() const { return m_fileName; }

void Sprite::setTextureRect(const Rect& rect)
{
    m_textureRect = rect;
    setContentSize(rect.size);
}

const Rect& Sprite::getTextureRect() const { return m_textureRect; }

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        assignTexture(nullptr, std::string());
        return;
    }
    setTexture(frame->getTexture());
    // Must follow setTexture, which has just reset the rectangle to the full texture.
    setTextureRect(frame->getRect());
}

SpriteFrame* Sprite::getSpriteFrame() const
{
    return m_texture ? SpriteFrame::createWithTexture(m_texture, m_textureRect) : nullptr;
}

void Sprite::setBlendFunc(const BlendFunc& blendFunc) { m_blendFunc = blendFunc; }

const BlendFunc& Sprite::getBlendFunc() const { return m_blendFunc; }

void Sprite::setFlippedX(bool flipped) { m_flippedX = flipped; }

void Sprite::setFlippedY(bool flipped) { m_flippedY = flipped; }

bool Sprite::isFlippedX() const { return m_flippedX; }

bool Sprite::isFlippedY() const { return m_flippedY; }

std::string Sprite::describe() const
{
    std::string text;
    if (m_texture && m_textureKey.empty()) {
        // Not from the cache (a render target's picture): its size says which.
        text = "texture=(" + std::to_string(m_texture->getPixelsWide()) + "x" +
               std::to_string(m_texture->getPixelsHigh()) + ")";
    } else if (m_texture) {
        text = "texture=" + m_textureKey;
    } else if (!m_fileName.empty()) {
        text = "texture=(missing " + m_fileName + ")";
    } else {
        text = "texture=(none)";
    }
    if (m_flippedX) {
        text += " flippedX";
    }
    if (m_flippedY) {
        text += " flippedY";
    }
    // Only settings that differ from the defaults are added, so a plain sprite prints just its
    // texture, and one flipped both ways ends in " flippedX flippedY".
    if (m_blendFunc != BlendFunc::ALPHA_PREMULTIPLIED) {
        text += " blend=" + m_blendFunc.describe();
    }
    return text;
}

} // namespace eng
