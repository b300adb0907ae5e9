/*
 * Slides a dark band with a line of text across the given layer, through a process-wide instance.
 * executeAnimation stores the layer and then builds the banner, which carries its own movement and
 * removal as one action sequence. The state follows a separate one-step callback on the layer, so
 * it turns finished while the banner is still on its way.
 */
#include "battle/playback/QuestAttackStartAnimationModel.h"

#include "battle/playback/QuestPlaybackUtils.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/base/Color4F.h"
#include "platform/engine/nodes/DrawNode.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/textures/Label.h"
#include "platform/engine/textures/TTFConfig.h"

#include <vector>

namespace velkaris {

QuestAttackStartAnimationModel* QuestAttackStartAnimationModel::m_instance = nullptr;

QuestAttackStartAnimationModel* QuestAttackStartAnimationModel::getInstance()
{
    if (m_instance == nullptr) {
        m_instance = new QuestAttackStartAnimationModel();
    }
    return m_instance;
}

void QuestAttackStartAnimationModel::init() { m_state = STATE_IDLE; }

void QuestAttackStartAnimationModel::executeAnimation(eng::Node* layer, SIDE_TYPE side)
{
    m_state = STATE_PLAYING;
    m_layer = layer;
    startAttackAnimation(side == SIDE_TYPE_ENEMY ? "- Enemy Attack -" : "- Player Attack -");
    // The instance is never deleted, so the captured this stays valid until the callback runs.
    // With a null layer the callback runs at once and the state is already finished on return.
    QuestPlaybackUtils::runNextFrame(m_layer, [this]() { m_state = STATE_FINISHED; });
}

void QuestAttackStartAnimationModel::startAttackAnimation(const std::string& text)
{
    if (m_layer == nullptr) {
        return;
    }
    const eng::Size size = m_layer->getContentSize();
    const float width = size.width;
    const float height = size.height;
    eng::Layer* banner = eng::Layer::create();
    eng::DrawNode* band = eng::DrawNode::create();
    const std::vector<eng::Vec2> corners = {eng::Vec2(0.0f, 0.4f * height), eng::Vec2(width, 0.4f * height),
                                            eng::Vec2(width, 0.6f * height), eng::Vec2(0.0f, 0.6f * height)};
    band->drawPolygon(corners, eng::Color4F(0.0f, 0.0f, 0.0f, 0.8f), 0.0f, eng::Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    band->setPosition(eng::Vec2(0.0f, 0.0f));
    band->setTag(BAND_TAG);
    banner->addChild(band);

    // The text takes 40 percent of the band's height, cut to a whole number: a layer 640 high has
    // a band of 128 and a font size of 51.
    const int fontSize = static_cast<int>((0.6f * height - 0.4f * height) * 0.4f);
    const eng::TTFConfig font("fonts/Marker Felt.ttf", static_cast<float>(fontSize), eng::GlyphCollection::DYNAMIC,
                              nullptr, false, 0);
    eng::Label* label = eng::Label::createWithTTF(font, text, eng::TextHAlignment::LEFT, 0.0f);
    label->setTextColor(eng::Color4B::WHITE);
    label->enableGlow(eng::Color4B::RED);
    label->setPosition(eng::Vec2(0.5f * width, (0.4f * height + 0.6f * height) / 2.0f));
    banner->addChild(label);

    banner->setPosition(eng::Vec2(2.0f * width, 0.0f));
    // On a layer 640 wide the banner moves from x = 1280 to -1280 in 2 s, passes x = 0 after 1 s
    // and overlaps the layer from about 0.5 s to 1.5 s. It waits one more second out of sight and
    // then removes itself, so no pointer to it has to be kept.
    banner->runAction(eng::Sequence::create(eng::MoveTo::create(2.0f, eng::Vec2(-2.0f * width, 0.0f)),
                                            eng::DelayTime::create(1.0f), eng::RemoveSelf::create(), nullptr));
    m_layer->addChild(banner, 50);
}

bool QuestAttackStartAnimationModel::isAnimationFinished() const { return m_state == STATE_FINISHED; }

} // namespace velkaris
