/*
 * Plays a scene change through a colour layer. The base class drives onProgress() from its clock,
 * and each call sets the layer's opacity and shows one scene at a time, swapping them while the
 * colour is opaque.
 */
#include "platform/engine/director/TransitionFade.h"

#include "platform/engine/base/Color4B.h"
#include "platform/engine/nodes/LayerColor.h"

#include <cmath>

namespace eng {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color)
{
    TransitionFade* transition = new TransitionFade();
    if (transition->initWithDuration(duration, scene, color)) {
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

TransitionFade* TransitionFade::create(float duration, Scene* scene)
{
    return create(duration, scene, Color3B(0, 0, 0));
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color)
{
    if (!TransitionScene::initWithDuration(duration, scene)) {
        return false;
    }
    m_fadeColor = color;
    m_layer = LayerColor::create(Color4B(color, 0));
    addChild(m_layer, 1);
    return true;
}

const Color3B& TransitionFade::getFadeColor() const { return m_fadeColor; }

GLubyte TransitionFade::getFadeOpacity() const { return m_layer->getOpacity(); }

void TransitionFade::onProgress(float progress)
{
    const bool firstHalf = progress < 0.5f;
    // Rises to 1 half-way and falls back: progress 0.25 and 0.75 both give 0.5, so opacity 128. At
    // exactly 0.5 firstHalf is already false, so the scenes swap at opacity 255.
    const float amount = firstHalf ? progress * 2.0f : (1.0f - progress) * 2.0f;
    m_layer->setOpacity(static_cast<GLubyte>(std::lround(255.0f * amount)));
    if (getOutScene()) {
        getOutScene()->setVisible(firstHalf);
    }
    getInScene()->setVisible(!firstHalf);
}

} // namespace eng
