#pragma once

#include "battle/model/QuestTutorialNarrationPlayer.h"

namespace velkaris {

// How the tutorial wave shows its narration groups on the battle screen:
// the narration overlay with the wave as its delegate, at z 60 on the
// battle layer. The battle screen installs it.
class QuestBattleTutorialNarrationPlayer final : public QuestTutorialNarrationPlayer {
public:
    static QuestBattleTutorialNarrationPlayer* getInstance();

    // False when there is no layer, an order outside 1 to 10, or the
    // overlay cannot be made: the wave then goes on without it.
    bool playTutorialNarration(eng::Node* layer, int order, TutorialNarrationLayerDelegate* delegate) override;

private:
    QuestBattleTutorialNarrationPlayer() = default;
};

} // namespace velkaris
