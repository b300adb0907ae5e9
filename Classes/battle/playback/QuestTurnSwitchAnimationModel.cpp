/*
 * Shows the banner that opens a side's phase. executeAnimation stores the layer, plays the sound
 * and hands a text to turnSwitchAnimation, which maps it to an effect animation centred on the
 * layer. The state turns finished through ssbpEndCallBack, or through a next-frame callback when
 * no banner can be shown, and isAnimationFinished reports it.
 */
#include "battle/playback/QuestTurnSwitchAnimationModel.h"

#include "battle/model/VelkarisEffectUtils.h"
#include "battle/playback/QuestPlaybackUtils.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/engine/nodes/Node.h"

namespace velkaris {

QuestTurnSwitchAnimationModel* QuestTurnSwitchAnimationModel::m_instance = nullptr;

QuestTurnSwitchAnimationModel* QuestTurnSwitchAnimationModel::getInstance()
{
    if (m_instance == nullptr) {
        m_instance = new QuestTurnSwitchAnimationModel();
    }
    return m_instance;
}

// Clears a finished state left from the phase before, which isAnimationFinished would otherwise
// still report.
void QuestTurnSwitchAnimationModel::init() { m_state = STATE_IDLE; }

void QuestTurnSwitchAnimationModel::executeAnimation(eng::Node* layer, SIDE_TYPE side)
{
    m_state = STATE_PLAYING;
    m_layer = layer;
    m_side = side;
    corvane::CommonSoundManager::getInstance()->playSe("se/turn_start", true);
    turnSwitchAnimation(m_side == SIDE_TYPE_ENEMY ? "ENEMY TURN" : "PLAYER TURN");
}

void QuestTurnSwitchAnimationModel::turnSwitchAnimation(const std::string& text)
{
    fx::Player* player = VelkarisEffectUtils::createEffectPlayer("battle_wave");
    if (player == nullptr || m_layer == nullptr) {
        // No banner to wait for: the phase starts on the next frame.
        QuestPlaybackUtils::runNextFrame(m_layer, [this]() { m_state = STATE_FINISHED; });
        return;
    }
    const eng::Size size = m_layer->getContentSize();
    player->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
    player->setPlayEndCallback([this](fx::Player* ended) { ssbpEndCallBack(ended); });
    // Any text but exactly "PLAYER TURN" picks the enemy animation, so this literal must match the
    // one in executeAnimation.
    player->play(text == "PLAYER TURN" ? "battle_phase/player_phase" : "battle_phase/enemy_phase", 1, 0);
    m_layer->addChild(player, 50);
}

void QuestTurnSwitchAnimationModel::ssbpEndCallBack(fx::Player* player)
{
    player->removeFromParent();
    m_state = STATE_FINISHED;
}

bool QuestTurnSwitchAnimationModel::isAnimationFinished() const { return m_state == STATE_FINISHED; }

} // namespace velkaris
