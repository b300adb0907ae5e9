/*
 * Plays the end of a won quest: sound first, then a banner effect with a black shade fading in
 * beneath it. Two independent signals decide when it is over, the state set by a callback on the
 * layer's next frame and the end flag set when the effect player ends. isAnimationFinished needs
 * both, so neither a quick callback nor an early banner end is enough alone.
 */
#include "battle/playback/QuestGameClearAnimationModel.h"

#include "battle/model/VelkarisEffectUtils.h"
#include "battle/playback/QuestPlaybackUtils.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/nodes/Layer.h"
#include "ui/VelkarisSprite.h"

#include <cstdlib>

namespace velkaris {

QuestGameClearAnimationModel* QuestGameClearAnimationModel::m_instance = nullptr;

QuestGameClearAnimationModel* QuestGameClearAnimationModel::getInstance()
{
    if (m_instance == nullptr) {
        m_instance = new QuestGameClearAnimationModel();
    }
    return m_instance;
}

// Leaves m_endFlag alone; the idle state by itself already makes isAnimationFinished false.
void QuestGameClearAnimationModel::init() { m_state = STATE_IDLE; }

void QuestGameClearAnimationModel::executeAnimation(eng::Node* layer)
{
    m_state = STATE_PLAYING;
    m_layer = layer;
    gameClearAnimation();
    QuestPlaybackUtils::runNextFrame(m_layer, [this]() { m_state = STATE_FINISHED; });
}

void QuestGameClearAnimationModel::gameClearAnimation()
{
    m_container = eng::Layer::create();
    // Cleared before the player exists, so a flag left by an earlier clear cannot end this one
    // early.
    m_endFlag = false;
    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    sound->stopBgm();
    sound->playSe("se/quest_clear_jingle", true);
    palyWinVoice();

    fx::Player* player = VelkarisEffectUtils::createEffectPlayer("battle_wave");
    if (player == nullptr || m_layer == nullptr) {
        // Nothing to wait for: the quest is won without the banner.
        m_endFlag = true;
        return;
    }
    const eng::Size size = m_layer->getContentSize();
    player->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
    player->setPlayEndCallback([this](fx::Player* ended) { ssbpEndRemoveCallBack(ended); });
    player->play("battle_result_quest_clear/quest_clear", 1, 0);
    m_container->addChild(player, 50);

    VelkarisSprite* overlay = QuestPlaybackUtils::createRectangle(size, eng::Color3B::BLACK);
    overlay->setPosition(eng::Vec2(0.0f, 0.0f));
    overlay->setOpacity(0);
    overlay->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    m_container->addChild(overlay);
    // The shade waits 3 s and then fades in for 0.35 s, so it is fully black after 3.35 s. It was
    // added with the default order, below the player's 50, and so darkens the layer but not the
    // banner.
    overlay->runAction(eng::Sequence::create(eng::DelayTime::create(3.0f), eng::FadeIn::create(0.35f), nullptr));
    m_layer->addChild(m_container, 50);
}

void QuestGameClearAnimationModel::palyWinVoice()
{
    // The index can be 3 for the very highest draws; the name is then empty and the clear goes on
    // without a voice.
    const int index = QuestPlaybackUtils::getRandomVoiceIndex(lrand48());
    const std::string voice = QuestPlaybackUtils::getRandomVoiceName("voice/quest_clear", index);
    if (!voice.empty()) {
        corvane::CommonSoundManager::getInstance()->playVoice(voice, true);
    }
}

void QuestGameClearAnimationModel::ssbpEndRemoveCallBack(fx::Player* player)
{
    // Only the player is taken out here. The container with the shade stays on the layer, so the
    // screen remains dark after the animation counts as finished.
    player->removeFromParent();
    m_endFlag = true;
}

bool QuestGameClearAnimationModel::isAnimationFinished() const { return m_state == STATE_FINISHED && m_endFlag; }

} // namespace velkaris
