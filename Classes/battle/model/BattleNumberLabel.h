#pragma once

#include "platform/engine/textures/Label.h"

namespace velkaris {

// The label of damage, recovery and other short battle numbers: one font,
// size and shadow for all of them; the playback sets text, colour, place and
// actions.
class BattleNumberLabel : public eng::Label {
public:
    // Null when init fails.
    static BattleNumberLabel* create();

    BattleNumberLabel() = default;
    ~BattleNumberLabel() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
};

} // namespace velkaris
