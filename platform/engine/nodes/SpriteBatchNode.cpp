/*
 * Groups sprites that share one retained texture and tracks a capacity that grows with the child
 * count. Both factories go through initWithTexture, which sets the texture and the starting
 * capacity, and addChild then compares each sprite's texture pointer with the batch's. The texture
 * should thus be in place before children are added.
 */
#include "platform/engine/nodes/SpriteBatchNode.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/engine/textures/TextureCache.h"

namespace eng {

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileName, int capacity)
{
    SpriteBatchNode* batch = new SpriteBatchNode();
    batch->initWithFile(fileName, capacity);
    batch->autorelease();
    return batch;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity)
{
    SpriteBatchNode* batch = new SpriteBatchNode();
    batch->initWithTexture(texture, capacity);
    batch->autorelease();
    return batch;
}

SpriteBatchNode::~SpriteBatchNode()
{
    if (m_texture) {
        m_texture->release();
    }
}

bool SpriteBatchNode::initWithFile(const std::string& fileName, int capacity)
{
    m_fileName = fileName;
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    if (!texture) {
        eng::log("SpriteBatchNode: cannot load image %s", fileName.c_str());
    }
    // Runs for a null texture too, so the node base and capacity are set up even when the file is
    // missing.
    return initWithTexture(texture, capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, int capacity)
{
    Node::init();
    setTexture(texture);
    // Zero or a negative capacity falls back to the default, which also keeps the cast to an
    // unsigned type from wrapping.
    m_capacity = capacity > 0 ? static_cast<std::size_t>(capacity) : kDefaultCapacity;
    return texture != nullptr;
}

Texture2D* SpriteBatchNode::getTexture() const { return m_texture; }

void SpriteBatchNode::setTexture(Texture2D* texture)
{
    // Retaining first keeps the texture alive when it is set to itself.
    if (texture) {
        texture->retain();
    }
    if (m_texture) {
        m_texture->release();
    }
    m_texture = texture;
}

std::size_t SpriteBatchNode::getCapacity() const { return m_capacity; }

void SpriteBatchNode::addChild(Node* child, int localZOrder)
{
    const Sprite* sprite = dynamic_cast<const Sprite*>(child);
    // A null child passes this test and is left to Node::addChild. A batch without a texture
    // accepts only sprites that have none either.
    if (child && (!sprite || sprite->getTexture() != m_texture)) {
        eng::log("SpriteBatchNode::addChild: only sprites of the batch's texture");
        return;
    }
    Node::addChild(child, localZOrder);
    while (getChildrenCount() > m_capacity) {
        // The + 1 guarantees progress: 1 * 4 / 3 is still 1 in integers and would loop forever.
        // From 29, the 30th child gives 30 * 4 / 3 = 40.
        m_capacity = (m_capacity + 1) * 4 / 3;
    }
}

void SpriteBatchNode::setBlendFunc(const BlendFunc& blendFunc) { m_blendFunc = blendFunc; }

const BlendFunc& SpriteBatchNode::getBlendFunc() const { return m_blendFunc; }

std::string SpriteBatchNode::describe() const
{
    std::string text;
    if (m_texture) {
        text = "texture=" + TextureCache::getInstance()->getKeyForTexture(m_texture);
    } else {
        text = m_fileName.empty() ? "texture=(none)" : "texture=(missing " + m_fileName + ")";
    }
    return text + " capacity=" + std::to_string(m_capacity);
}

} // namespace eng
