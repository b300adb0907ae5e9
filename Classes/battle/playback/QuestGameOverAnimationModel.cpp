/*
 * Plays the end of a lost quest: the defeat sound and voice, then a banner effect in the middle of
 * the layer. As the end of the effect only starts a further wait, the end flag comes later than
 * the last frame. The animation counts as finished once that flag is set and the callback on the
 * layer's next frame has moved the state on.
 */
#include "battle/playback/QuestGameOverAnimationModel.h"

#include "battle/model/VelkarisEffectUtils.h"
#include "battle/playback/QuestPlaybackUtils.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/nodes/Layer.h"

#include <cstdlib>

namespace velkaris {

QuestGameOverAnimationModel* QuestGameOverAnimationModel::m_instance = nullptr;

QuestGameOverAnimationModel* QuestGameOverAnimationModel::getInstance()
{
    if (m_instance == nullptr) {
        m_instance = new QuestGameOverAnimationModel();
    }
    return m_instance;
}

void QuestGameOverAnimationModel::init() { m_state = STATE_IDLE; }

void QuestGameOverAnimationModel::executeAnimation(eng::Node* layer)
{
    m_state = STATE_PLAYING;
    m_layer = layer;
    // Sounds before the music is stopped; gameOverAnimation stops the music and plays it again.
    // Both calls come ahead of the check for the layer and the effect file, so the defeat is heard
    // even when no banner can be shown.
    corvane::CommonSoundManager::getInstance()->playSe("se/lose", true);
    gameOverAnimation();
    QuestPlaybackUtils::runNextFrame(m_layer, [this]() { m_state = STATE_FINISHED; });
}

void QuestGameOverAnimationModel::gameOverAnimation()
{
    m_container = eng::Layer::create();
    m_endFlag = false;
    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    sound->stopBgm();
    sound->playSe("se/lose", true);
    palyGameOverVoice();

    fx::Player* player = VelkarisEffectUtils::createEffectPlayer("battle_wave");
    if (player == nullptr || m_layer == nullptr) {
        // Nothing to wait for: the defeat goes on without the banner.
        m_endFlag = true;
        return;
    }
    const eng::Size size = m_layer->getContentSize();
    player->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
    player->setPlayEndCallback([this](fx::Player* ended) { ssbpEndRemoveCallBack(ended); });
    // The end callback is set before play, so the end of the effect cannot be missed.
    player->play("battle_result_game_over/game_over", 1, 0);
    m_container->addChild(player, 50);
    m_layer->addChild(m_container, 50);
}

void QuestGameOverAnimationModel::palyGameOverVoice()
{
    const int index = QuestPlaybackUtils::getRandomVoiceIndex(lrand48());
    const std::string voice = QuestPlaybackUtils::getRandomVoiceName("voice/quest_failed", index);
    if (!voice.empty()) {
        corvane::CommonSoundManager::getInstance()->playVoice(voice, true);
    }
}

void QuestGameOverAnimationModel::ssbpEndRemoveCallBack(fx::Player* player)
{
    // The player stays on screen for the 2 s because it runs this sequence itself; removing it
    // earlier would take the wait along and leave the flag unset. The flag is set ahead of
    // RemoveSelf for the same reason.
    player->runAction(eng::Sequence::create(eng::DelayTime::create(2.0f),
                                            eng::CallFunc::create([this]() { m_endFlag = true; }),
                                            eng::RemoveSelf::create(), nullptr));
}

bool QuestGameOverAnimationModel::isAnimationFinished() const { return m_state == STATE_FINISHED && m_endFlag; }

} // namespace velkaris
