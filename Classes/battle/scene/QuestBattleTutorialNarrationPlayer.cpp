/*
 * Puts a narration overlay on a battle layer and starts one narration group on it. The shared
 * instance keeps no state, so a call builds a fresh overlay, gives it the caller's delegate and
 * leaves it to the layer's children.
 */
#include "battle/scene/QuestBattleTutorialNarrationPlayer.h"

#include "story/TutorialNarrationLayer.h"

namespace velkaris {

namespace {

const int kNarrationOrder = 60;

} // namespace

QuestBattleTutorialNarrationPlayer* QuestBattleTutorialNarrationPlayer::getInstance()
{
    static QuestBattleTutorialNarrationPlayer* instance = new QuestBattleTutorialNarrationPlayer();
    return instance;
}

bool QuestBattleTutorialNarrationPlayer::playTutorialNarration(eng::Node* layer, int order,
                                                               TutorialNarrationLayerDelegate* delegate)
{
    if (layer == nullptr || order < TutorialNarrationLayer::E_BATTLE_NARRATION_ORDER_OPERATION ||
        order > TutorialNarrationLayer::E_BATTLE_NARRATION_ORDER_FREE_BATTLE) {
        return false;
    }
    TutorialNarrationLayer* narration = TutorialNarrationLayer::create();
    if (narration == nullptr) {
        return false;
    }
    // Delegate and parent are in place before playback starts, so even an end reported at once
    // finds its listener.
    narration->setTutorialNarrationLayerDelegate(delegate);
    layer->addChild(narration, kNarrationOrder);
    narration->playTutorialNarration(static_cast<TutorialNarrationLayer::E_BATTLE_NARRATION_ORDER>(order));
    return true;
}

} // namespace velkaris
