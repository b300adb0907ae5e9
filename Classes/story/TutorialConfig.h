#pragma once

#include <vector>

// Where each card of the tutorial battle may go in the first two player
// turns: the battle offers only these squares (1 to 35 in row order) as the
// card's destinations. Static, stateless; outside the game's namespace.
class TutorialConfig {
public:
    TutorialConfig() = delete;

    // The card's square in the first player turn, or none (cards 50037: 24,
    // 50039: 13, 30100: 22; any other card none).
    static std::vector<int> getCanMoveMassTutorial_turn1(int cardId);
    // The same for the second player turn (50037: 19, 30100: 17; 50039 and
    // any other card none: the narration asks to end the phase instead).
    static std::vector<int> getCanMoveMassTutorial_turn2(int cardId);
};
