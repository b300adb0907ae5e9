#include "battle/playback/QuestGameOverAnimationModel.h"

#include "battle/playback/QuestPlaybackUtils.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/nodes/Layer.h"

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

    fx::Player* player =
        QuestPlaybackUtils::createBannerPlayer(m_layer, [this](fx::Player* ended) { ssbpEndRemoveCallBack(ended); });
    if (player == nullptr) {
        // Nothing to wait for: the defeat goes on without the banner.
        m_endFlag = true;
        return;
    }
    player->play("battle_result_game_over/game_over", 1, 0);
    m_container->addChild(player, 50);
    m_layer->addChild(m_container, 50);
}

void QuestGameOverAnimationModel::palyGameOverVoice() { QuestPlaybackUtils::playRandomVoice("voice/quest_failed"); }

void QuestGameOverAnimationModel::ssbpEndRemoveCallBack(fx::Player* player)
{
    player->runAction(eng::Sequence::create(eng::DelayTime::create(2.0f),
                                            eng::CallFunc::create([this]() { m_endFlag = true; }),
                                            eng::RemoveSelf::create(), nullptr));
}

bool QuestGameOverAnimationModel::isAnimationFinished() const { return m_state == STATE_FINISHED && m_endFlag; }

} // namespace velkaris
