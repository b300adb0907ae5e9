#include "battle/playback/QuestTurnSwitchAnimationModel.h"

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
    fx::Player* player =
        QuestPlaybackUtils::createBannerPlayer(m_layer, [this](fx::Player* ended) { ssbpEndCallBack(ended); });
    if (player == nullptr) {
        // No banner to wait for: the phase starts on the next frame.
        QuestPlaybackUtils::runNextFrame(m_layer, [this]() { m_state = STATE_FINISHED; });
        return;
    }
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
