#pragma once

namespace velkaris {

// Told once the phase-end dialog's button has ended the player's phase.
class QuestBattlePhaseEndDialogLayerDelegate {
public:
    virtual void phaseEndDialogLayerEndCallBack() = 0;

protected:
    ~QuestBattlePhaseEndDialogLayerDelegate() = default;
};

} // namespace velkaris
