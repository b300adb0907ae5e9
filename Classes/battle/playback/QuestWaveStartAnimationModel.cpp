/*
 * Shows the banner that opens a wave. executeAnimation stores the layer and passes the numbers to
 * waveAnimation, which either puts two number pictures on the effect's cell maps and plays the
 * numbered banner, or plays the last-battle one. The state turns finished when
 * ssbpEndRemoveCallBack runs at the animation's end, or through a next-frame callback when there
 * is no effect or no layer.
 */
#include "battle/playback/QuestWaveStartAnimationModel.h"

#include "battle/model/VelkarisEffectUtils.h"
#include "battle/playback/QuestPlaybackUtils.h"
#include "platform/effects/Player.h"
#include "platform/effects/ResourceManager.h"
#include "platform/engine/nodes/Node.h"
#include "ui/VelkarisSprite.h"

#include <string>

namespace velkaris {

namespace {

// Names the effect both for the player and for the texture change, so the replaced cell maps
// belong to the effect that is played.
const char* const kWaveEffect = "battle_wave";

// Puts the picture of the number on the effect's cell map.
void replaceNumberCellMap(const char* cellMap, int number)
{
    const std::string picture = "effects/ssbp/battle_wave/img_num/sprite_battle_num_" + std::to_string(number) + ".png";
    VelkarisSprite* loader = QuestPlaybackUtils::createSprite(picture);
    // Without a picture the cell map keeps the texture it has, and the banner still plays.
    if (loader == nullptr || loader->getTexture() == nullptr) {
        return;
    }
    fx::ResourceManager::getInstance()->changeTexture(kWaveEffect, cellMap, loader->getTexture());
}

} // namespace

QuestWaveStartAnimationModel* QuestWaveStartAnimationModel::m_instance = nullptr;

QuestWaveStartAnimationModel* QuestWaveStartAnimationModel::getInstance()
{
    if (m_instance == nullptr) {
        m_instance = new QuestWaveStartAnimationModel();
    }
    return m_instance;
}

void QuestWaveStartAnimationModel::init() { m_state = STATE_IDLE; }

void QuestWaveStartAnimationModel::executeAnimation(eng::Node* layer, int waveNo, int waveCount)
{
    m_state = STATE_PLAYING;
    m_layer = layer;
    waveAnimation(waveNo, waveCount);
}

void QuestWaveStartAnimationModel::waveAnimation(int waveNo, int waveCount)
{
    fx::Player* player = VelkarisEffectUtils::createEffectPlayer(kWaveEffect);
    if (player == nullptr || m_layer == nullptr) {
        // No banner to wait for: the wave starts on the next frame.
        QuestPlaybackUtils::runNextFrame(m_layer, [this]() { m_state = STATE_FINISHED; });
        return;
    }
    const eng::Size size = m_layer->getContentSize();
    player->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
    player->setPlayEndCallback([this](fx::Player* ended) { ssbpEndRemoveCallBack(ended); });
    if (waveCount > 9) {
        waveCount = 1;
    }
    // Wave 2 of 3 shows the numbered banner and wave 3 of 3 the last-battle one. With 12 waves the
    // count has become 1, so wave 4 fails 4 < 1 and gets the last-battle banner too.
    if (waveNo < waveCount) {
        replaceNumberCellMap("battle_wave_num1", waveNo);
        replaceNumberCellMap("battle_wave_num2", waveCount);
        player->play("battle_stage_battle_num/battle_num", 1, 0);
    } else {
        player->play("battle_stage_last_battle/last_battle", 1, 0);
    }
    m_layer->addChild(player, 50);
}

void QuestWaveStartAnimationModel::ssbpEndRemoveCallBack(fx::Player* player)
{
    m_state = STATE_FINISHED;
    player->removeFromParent();
}

bool QuestWaveStartAnimationModel::isAnimationFinished() const { return m_state == STATE_FINISHED; }

} // namespace velkaris
