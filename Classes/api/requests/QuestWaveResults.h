#pragma once

#include <array>
#include <cstddef>

namespace velkaris {

// The result of waves 1 to 6 of a battle, as the end-of-quest request sends
// them: 1 won, 0 fought and not won, 2 a wave the quest does not have. Made
// once by the battle model and handed whole to the request.
struct QuestWaveResults {
    static constexpr int kWaveCount = 6;

    // Wave waveNo, counted from 1.
    int get(int waveNo) const { return waves[static_cast<std::size_t>(waveNo - 1)]; }

    // No battle, no wave.
    std::array<int, kWaveCount> waves{{2, 2, 2, 2, 2, 2}};
};

} // namespace velkaris
