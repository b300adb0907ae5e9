#pragma once

#include <vector>

// Where each card of the tutorial battle may go in the first two player
// turns: the battle offers only these squares (1 to 35 in row order) as the
// card's destinations. Static, stateless; outside the game's namespace.
class TutorialConfig {
public:
    // The cards of the tutorial deck, by their card ids.
    static constexpr int kTutorialCardA = 50037;
    static constexpr int kTutorialCardB = 50039;
    static constexpr int kTutorialCardC = 30100;

    TutorialConfig() = delete;

    // The card's square in the first player turn, or none (cards A: 24,
    // B: 13, C: 22; any other card none).
    static std::vector<int> getCanMoveMassTutorial_turn1(int cardId);
    // The same for the second player turn (A: 19, C: 17; B and any other
    // card none: the narration asks to end the phase instead).
    static std::vector<int> getCanMoveMassTutorial_turn2(int cardId);
};
