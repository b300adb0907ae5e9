#pragma once

#include "platform/engine/base/BlendFunc.h"
#include "platform/engine/nodes/Node.h"

#include <cstddef>
#include <string>

namespace eng {

class Texture2D;

// A node whose children are sprites of its one texture, drawn in one batch.
// The capacity is a first guess at the child count: adding more children
// grows it (by a third each time), so a capacity below the child count still
// works. Children of another kind or another texture are refused (logged).
// The game also uses one only as the source of a texture (getTexture).
class SpriteBatchNode : public Node {
public:
    static const int kDefaultCapacity = 29;

    // Through the texture cache. A file that does not load still gives a
    // node, with no texture (logged).
    static SpriteBatchNode* create(const std::string& fileName, int capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);

    SpriteBatchNode() = default;
    ~SpriteBatchNode() override;
    bool initWithFile(const std::string& fileName, int capacity);
    bool initWithTexture(Texture2D* texture, int capacity);

    Texture2D* getTexture() const;
    void setTexture(Texture2D* texture);
    // Room for children before it grows; never below the child count.
    std::size_t getCapacity() const;

    using Node::addChild;
    void addChild(Node* child, int localZOrder) override;

    void setBlendFunc(const BlendFunc& blendFunc);
    const BlendFunc& getBlendFunc() const;

    std::string describe() const override;

private:
    Texture2D* m_texture = nullptr; // retained
    std::string m_fileName;
    std::size_t m_capacity = kDefaultCapacity;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace eng
