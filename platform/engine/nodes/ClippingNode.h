#pragma once

#include "platform/engine/nodes/Node.h"

#include <string>

namespace eng {

// A node whose children would be clipped to its stencil's shape. State only:
// nothing is clipped. The stencil is retained and enters and exits with the
// clipping node, without being one of its children.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    ~ClippingNode() override;
    bool init() override;
    bool init(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const;
    // Shows the children outside the stencil instead of inside.
    void setInverted(bool inverted);
    bool isInverted() const;
    // Stencil pixels with alpha above it count (1: every pixel).
    void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    std::string describe() const override;

private:
    Node* m_stencil = nullptr;
    bool m_inverted = false;
    float m_alphaThreshold = 1.0f;
};

} // namespace eng
