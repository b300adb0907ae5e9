/*
 * Darkens the layer after a won wave. executeAnimation has waveWinAnimation build a fresh
 * container with a black overlay, then sets the state finished on the next frame. That state alone
 * is not the end, because isAnimationFinished also waits for the overlay's actions.
 */
#include "battle/playback/QuestWaveWinAnimationModel.h"

#include "battle/playback/QuestPlaybackUtils.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/nodes/Layer.h"
#include "ui/VelkarisSprite.h"

namespace velkaris {

QuestWaveWinAnimationModel* QuestWaveWinAnimationModel::m_instance = nullptr;

QuestWaveWinAnimationModel* QuestWaveWinAnimationModel::getInstance()
{
    if (m_instance == nullptr) {
        m_instance = new QuestWaveWinAnimationModel();
    }
    return m_instance;
}

void QuestWaveWinAnimationModel::init() { m_state = STATE_IDLE; }

void QuestWaveWinAnimationModel::executeAnimation(eng::Node* layer)
{
    m_state = STATE_PLAYING;
    m_layer = layer;
    waveWinAnimation();
    QuestPlaybackUtils::runNextFrame(m_layer, [this]() { m_state = STATE_FINISHED; });
}

void QuestWaveWinAnimationModel::waveWinAnimation()
{
    // Drops the reference to the container of the earlier run before the pointer is replaced.
    if (m_container != nullptr) {
        m_container->release();
    }
    m_container = eng::Layer::create();
    m_container->retain();
    // The container stays empty here, so isAnimationFinished finds no overlay and depends on the
    // state alone.
    if (m_layer == nullptr) {
        return;
    }
    const eng::Size size = m_layer->getContentSize();
    VelkarisSprite* overlay = QuestPlaybackUtils::createRectangle(size, eng::Color3B::BLACK);
    overlay->setPosition(eng::Vec2(0.0f, 0.0f));
    overlay->setOpacity(0);
    overlay->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    overlay->setTag(OVERLAY_TAG);
    m_container->addChild(overlay);
    // The steps take 0.5 + 0.35 + 0.2 = 1.05 s. The last delay counts as a running action, so full
    // black is held for 0.2 s before the step can finish.
    overlay->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeIn::create(0.35f),
                                             eng::DelayTime::create(0.2f), nullptr));
    m_layer->addChild(m_container, 50);
}

bool QuestWaveWinAnimationModel::isAnimationFinished() const
{
    if (m_state != STATE_FINISHED) {
        return false;
    }
    const eng::Node* overlay = m_container != nullptr ? m_container->getChildByTag(OVERLAY_TAG) : nullptr;
    return overlay == nullptr || overlay->getNumberOfRunningActions() == 0;
}

} // namespace velkaris
