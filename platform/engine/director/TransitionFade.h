#pragma once

#include "platform/engine/base/Color3B.h"
#include "platform/engine/director/TransitionScene.h"

namespace eng {

class LayerColor;

// Fades the outgoing scene into a colour over the first half of the duration,
// then the colour out over the incoming scene.
class TransitionFade : public TransitionScene {
public:
    // Null for a null scene.
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    // Through black.
    static TransitionFade* create(float duration, Scene* scene);

    bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    const Color3B& getFadeColor() const;
    // The colour layer's opacity now: 0 at both ends, 255 half-way.
    GLubyte getFadeOpacity() const;

protected:
    void onProgress(float progress) override;

private:
    LayerColor* m_layer = nullptr; // a child
    Color3B m_fadeColor;
};

} // namespace eng
