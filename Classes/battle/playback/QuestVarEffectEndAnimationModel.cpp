/*
 * Walks the summary's characters and their ended skills, and for each skill whose card is found
 * plays an effect with its sound and switches the card's status icon off. init must store the
 * cards and the summary first. The state is finished from the start of executeAnimation unless an
 * effect begins; then SSCallbackFunc, run when an effect ends, sets it finished again.
 */
#include "battle/playback/QuestVarEffectEndAnimationModel.h"

#include "battle/log/VarEffectEndCharacterLog.h"
#include "battle/log/VarEffectEndCharacterLogSummary.h"
#include "battle/log/VarEffectEndSkillLog.h"
#include "battle/log/VarEffectEndSkillLogSummary.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/engine/base/Logging.h"
#include "ui/VelkarisEffectUtils.h"

namespace velkaris {

QuestVarEffectEndAnimationModel* QuestVarEffectEndAnimationModel::m_instance = nullptr;

QuestVarEffectEndAnimationModel* QuestVarEffectEndAnimationModel::getInstance()
{
    if (m_instance == nullptr) {
        m_instance = new QuestVarEffectEndAnimationModel();
    }
    return m_instance;
}

bool QuestVarEffectEndAnimationModel::init(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* cardModel,
                                           VarEffectEndCharacterLogSummary* summary)
{
    m_layer = layer;
    m_questMassModel = grid;
    m_questCardModel = cardModel;
    m_summary = summary;
    m_state = STATE_IDLE;
    return true;
}

void QuestVarEffectEndAnimationModel::executeAnimation()
{
    // Starting as finished covers the runs that start no effect: no summary, empty lists, no
    // matching card or no effect player. In those runs no callback would come to end the step.
    m_state = STATE_FINISHED;
    const int characterCount = m_summary != nullptr ? m_summary->getVarEffectEndCharacterLogListCount() : 0;
    for (int i = 0; i < characterCount; ++i) {
        VarEffectEndCharacterLog* characterLog = m_summary->getVarEffectEndCharacterLog(i);
        VarEffectEndSkillLogSummary* skills = characterLog->getVarEffectEndSkillLogSummary();
        // A character without a skill list counts as having no ended effects.
        const int skillCount = skills != nullptr ? skills->getVarEffectEndSkillLogListCount() : 0;
        QuestCardSprite* card = m_questCardModel != nullptr
                                    ? m_questCardModel->getQuestCardSpriteWithSpriteId(characterLog->getSpriteId())
                                    : nullptr;
        if (card == nullptr) {
            continue;
        }
        for (int j = 0; j < skillCount; ++j) {
            VarEffectEndSkillLog* skillLog = skills->getVarEffectEndSkillLog(j);
            const int kind = skillLog->getVarEffectKindType();
            eng::log("buffLog->getVarEffectKindType=%d", kind);
            // The record's names are the other way round: the "anime" field
            // holds the effect file, the "file" field the animation.
            fx::Player* player = VelkarisEffectUtils::createEffectPlayer(skillLog->getSkillSsbsAnimeName());
            // This path leaves m_state alone: if one of two effects cannot be played, the other
            // still sets the state to playing.
            if (player == nullptr || m_layer == nullptr) {
                // The effect has ended all the same: its icon must go.
                card->updateStateIcon(kind, skillLog->getVarEffectStatus(), false);
                continue;
            }
            eng::log("buffLog->ssPlayerの再生をとめる");
            m_state = STATE_PLAYING;
            player->setPosition(card->getPosition() + eng::Vec2(55.0f, 60.0f));
            player->play(skillLog->getSkillSsbsFileName(), 1, 0);
            player->setPlayEndCallback([this](fx::Player* ended) { SSCallbackFunc(ended); });
            corvane::CommonSoundManager::getInstance()->playSe(skillLog->getVarEffectSePath(), true);
            m_layer->addChild(player, 30);
            // The icon goes as the animation starts, not when it ends.
            card->updateStateIcon(kind, skillLog->getVarEffectStatus(), false);
        }
    }
}

void QuestVarEffectEndAnimationModel::SSCallbackFunc(fx::Player* player)
{
    // Each effect removes only itself. With three started, the first to end sets the state
    // finished while the other two play on until their own callbacks remove them.
    player->removeFromParent();
    m_state = STATE_FINISHED;
}

bool QuestVarEffectEndAnimationModel::isAnimationFinished() const { return m_state == STATE_FINISHED; }

} // namespace velkaris
