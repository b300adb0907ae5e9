#pragma once

#include "battle/model/QuestBattleSceneDelegate.h"

namespace velkaris {

// How the wave model, the log summaries and the playback reach the battle
// screen without knowing it: the screen's ten operations, which the battle
// model implements by forwarding to the attached screen (answering neutrally
// when none is attached), and the one the model answers itself.
class QuestBattleModelDelegate : public QuestBattleSceneDelegate {
public:
    // The number of waves of the quest.
    virtual int getBattleMaxWaveVal() = 0;

protected:
    ~QuestBattleModelDelegate() = default;
};

} // namespace velkaris
