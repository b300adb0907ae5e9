/*
 * Compares a table of card ids with the squares each may move to in turns one and two; ids such as
 * 12345, 0 and -50037 must give two empty lists.
 */
#include "story/TutorialConfig.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TutorialConfigTest, EachTutorialCardHasAtMostOneSquarePerTurn)
{
    struct Case {
        int cardId;
        std::vector<int> turn1;
        std::vector<int> turn2;
    };
    const Case cases[] = {
        {50037, {24}, {19}},
        // After the other two have moved the narration asks to end the phase.
        {50039, {13}, {}},
        {30100, {22}, {17}},
        {12345, {}, {}},
        {0, {}, {}},
        {-50037, {}, {}},
    };
    for (const Case& c : cases) {
        // Puts the card id into a failure's message, as the rows share both checks.
        SCOPED_TRACE(c.cardId);
        EXPECT_EQ(TutorialConfig::getCanMoveMassTutorial_turn1(c.cardId), c.turn1);
        EXPECT_EQ(TutorialConfig::getCanMoveMassTutorial_turn2(c.cardId), c.turn2);
    }
}

} // namespace
