/*
 * Looks up a card's one permitted square per tutorial turn in a small table, giving an empty list
 * where there is none.
 */
#include "story/TutorialConfig.h"

namespace {

// 0: the card stays where it is.
struct TutorialCardSquares {
    int cardId;
    int turn1;
    int turn2;
};

const TutorialCardSquares kTutorialCards[] = {
    {TutorialConfig::kTutorialCardA, 24, 19},
    {TutorialConfig::kTutorialCardB, 13, 0},
    {TutorialConfig::kTutorialCardC, 22, 17},
};

// The member pointer picks the turn's column: card A with turn1 gives {24}, while card B's 0 for
// turn2 gives {}.
std::vector<int> squareOf(int cardId, int TutorialCardSquares::*turn)
{
    for (const TutorialCardSquares& card : kTutorialCards) {
        if (card.cardId == cardId && card.*turn != 0) {
            return {card.*turn};
        }
    }
    return {};
}

} // namespace

std::vector<int> TutorialConfig::getCanMoveMassTutorial_turn1(int cardId)
{
    return squareOf(cardId, &TutorialCardSquares::turn1);
}

std::vector<int> TutorialConfig::getCanMoveMassTutorial_turn2(int cardId)
{
    return squareOf(cardId, &TutorialCardSquares::turn2);
}
