/*
 * Checks how a quest card's timed statuses count down and which icons they show. The tests set
 * turn counts through pointers taken from a summary, run the summary's decreaseTurn and compare
 * its up and down icon lists with fixed paths. The same paths are looked up a second time through
 * EffectStatausConfig, whose table of 20 images is addressed by a type code and a direction, so
 * the two sources must stay in step. Variable effects add a magnitude that does not depend on
 * their turn counters.
 */
#include "battle/model/EffectStatausConfig.h"
#include "battle/model/QuestCardAbnormalStatusSummary.h"
#include "battle/model/QuestCardNormalStatusSummary.h"
#include "battle/model/QuestCardVarEffectStatusSummary.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using velkaris::EffectStatausConfig;
using velkaris::QuestCardAbnormalStatus;
using velkaris::QuestCardAbnormalStatusSummary;
using velkaris::QuestCardNormalStatusSummary;
using velkaris::QuestCardVarEffectStatus;
using velkaris::QuestCardVarEffectStatusSummary;
using Paths = std::vector<std::string>;

// Wraps the middle part of a file name, so "atk_up" becomes
// images/icon_buff_status/icon_buff_atk_up.png.
std::string icon(const std::string& name) { return "images/icon_buff_status/icon_buff_" + name + ".png"; }

TEST(QuestCardStatusTest, TheElevenAbnormalStatusesAndTheirIcons)
{
    // get wraps a pointer to a const member function, so one loop can run the same checks through
    // differently named getters. up tells in which of the two icon lists the status must appear.
    struct Status {
        const char* name;
        std::function<QuestCardAbnormalStatus*(const QuestCardAbnormalStatusSummary&)> get;
        const char* iconName; // "" without icon
        bool up;
    };
    // The row order matters, because the loop uses 50 plus the row index as the type code:
    // paralysis is 50, temptation 54 and decoy 60. A row inserted in the middle would shift the
    // codes of the rows after it.
    const std::vector<Status> statuses = {
        {"paralysis", &QuestCardAbnormalStatusSummary::getPalsy, "status_paralysis", false},
        {"poison", &QuestCardAbnormalStatusSummary::getPoison, "status_poison", false},
        {"silence", &QuestCardAbnormalStatusSummary::getSilent, "", false},
        {"sleep", &QuestCardAbnormalStatusSummary::getSleep, "", false},
        {"temptation", &QuestCardAbnormalStatusSummary::getTemptation, "status_temptation", true},
        {"freezing", &QuestCardAbnormalStatusSummary::getFreezing, "status_freeze", false},
        {"exploding heat", &QuestCardAbnormalStatusSummary::getExplodingHeat, "status_explosion", true},
        {"confusion", &QuestCardAbnormalStatusSummary::getConfusion, "status_confusion", false},
        {"burn", &QuestCardAbnormalStatusSummary::getBurn, "status_burn", false},
        {"charm", &QuestCardAbnormalStatusSummary::getCharm, "status_charm", false},
        {"decoy", &QuestCardAbnormalStatusSummary::getOtori, "status_decoy", true},
    };
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        const Status& status = statuses[i];
        SCOPED_TRACE(status.name);
        QuestCardAbnormalStatusSummary summary;
        EXPECT_TRUE(summary.getUpEffectedIconPath().empty());
        EXPECT_TRUE(summary.getDownEffectedIconPath().empty());
        // The pointer refers to the status held by the summary, not to a copy, so the
        // summary.decreaseTurn calls below show through it.
        QuestCardAbnormalStatus* held = status.get(summary);
        EXPECT_FALSE(held->isAbnormalStatus());
        held->setTurn(2);
        EXPECT_TRUE(held->isAbnormalStatus());
        // A status without an icon still counts as active, but then both lists must stay empty.
        const Paths expected = *status.iconName != '\0' ? Paths{icon(status.iconName)} : Paths{};
        EXPECT_EQ(summary.getUpEffectedIconPath(), status.up ? expected : Paths{});
        EXPECT_EQ(summary.getDownEffectedIconPath(), status.up ? Paths{} : expected);
        // Silence and sleep, codes 52 and 53, are skipped because the table answers index 0 for
        // them, which is the attack-down image.
        if (*status.iconName != '\0') {
            // The balloon finds the same image under 50 plus the index.
            EXPECT_EQ(EffectStatausConfig::getImagePathList()[EffectStatausConfig::getImageIndex(50 + i, 1)],
                      icon(status.iconName));
        }
        // Two turns need two decreases to run out; the third checks that a finished status does
        // not go on to -1.
        summary.decreaseTurn();
        summary.decreaseTurn();
        EXPECT_FALSE(held->isAbnormalStatus());
        EXPECT_EQ(held->getTurn(), 0);
        summary.decreaseTurn();
        EXPECT_EQ(held->getTurn(), 0) << "stays at 0";
    }
}

TEST(QuestCardStatusTest, IconListsKeepTheirFixedOrder)
{
    QuestCardAbnormalStatusSummary summary;
    summary.getPalsy()->setTurn(1);
    summary.getSleep()->setTurn(1);
    summary.getConfusion()->setTurn(1);
    // Decoy is set before temptation and for longer, yet it must be listed after it, so neither
    // the calling order nor the turn count decides the place. Sleep adds nothing, as it has no
    // icon.
    summary.getOtori()->setTurn(3);
    summary.getTemptation()->setTurn(1);
    EXPECT_EQ(summary.getDownEffectedIconPath(), (Paths{icon("status_paralysis"), icon("status_confusion")}));
    EXPECT_EQ(summary.getUpEffectedIconPath(), (Paths{icon("status_temptation"), icon("status_decoy")}));
}

TEST(QuestCardStatusTest, TurnsMagnitudeAndTheCardThatGaveTheStatus)
{
    QuestCardAbnormalStatusSummary summary;
    QuestCardAbnormalStatus* poison = summary.getPoison();
    EXPECT_EQ(poison->getTurn(), 0);
    EXPECT_EQ(poison->getMagn(), 0);
    EXPECT_EQ(poison->getExeSpriteId(), 0);
    poison->setExeSpriteId(203);
    poison->setMagn(30);
    poison->setTurn(4);
    // initStatus ends the status by clearing the turns and the sprite id but leaves the magnitude,
    // so code that reads getMagn afterwards still gets 30.
    poison->initStatus();
    EXPECT_EQ(poison->getMagn(), 30) << "kept";
    EXPECT_EQ(poison->getTurn(), 0);
    EXPECT_EQ(poison->getExeSpriteId(), 0);
    EXPECT_FALSE(poison->isAbnormalStatus());

    // Active means a count above 0. The floor at 0 holds for a count that comes down to it: -2 is
    // inactive already and still drops to -3.
    poison->setTurn(-2);
    EXPECT_FALSE(poison->isAbnormalStatus());
    poison->decreaseTurn();
    EXPECT_EQ(poison->getTurn(), -3) << "a negative count goes on falling";
    // INT_MIN minus 1 would overflow a signed int, which is undefined behaviour in C++, so the
    // count has to stop there.
    poison->setTurn(INT_MIN);
    poison->decreaseTurn();
    EXPECT_EQ(poison->getTurn(), INT_MIN) << "without wrapping round";
}

TEST(QuestCardStatusTest, AvoidIsTheOneNormalStatus)
{
    QuestCardNormalStatusSummary summary;
    EXPECT_TRUE(summary.getUpEffectedIconPath().empty());
    summary.getAvoid()->setTurn(1);
    EXPECT_TRUE(summary.getAvoid()->isNormalStatus());
    EXPECT_EQ(summary.getUpEffectedIconPath(), (Paths{icon("status_avoid")}));
    EXPECT_TRUE(summary.getDownEffectedIconPath().empty()) << "always";
    // Avoid has a code of its own, outside the run from 50 upwards that the abnormal statuses use.
    EXPECT_EQ(EffectStatausConfig::getImageIndex(30, 1), 10);
    summary.decreaseTurn();
    EXPECT_FALSE(summary.getAvoid()->isNormalStatus());
    EXPECT_TRUE(summary.getUpEffectedIconPath().empty());
}

TEST(QuestCardStatusTest, TheNineVariableEffectSlots)
{
    // iconName is a stem to which the test adds "_up" or "_down". iconCode is read just for rows
    // that have a stem, so the 0 in the other rows is a filler.
    struct Slot {
        const char* name;
        std::function<QuestCardVarEffectStatus*(const QuestCardVarEffectStatusSummary&)> get;
        const char* iconName; // "" without icons
        int iconCode;
    };
    const std::vector<Slot> slots = {
        {"short-distance defence", &QuestCardVarEffectStatusSummary::getShortDistanceDefence, "def_short", 1},
        {"long-distance defence", &QuestCardVarEffectStatusSummary::getLongDistanceDefence, "def_long", 2},
        {"flight defence", &QuestCardVarEffectStatusSummary::getFlightDefence, "def_fly", 3},
        {"attack", &QuestCardVarEffectStatusSummary::getAttack, "atk", 4},
        {"defence", &QuestCardVarEffectStatusSummary::getDefence, "def", 5},
        {"speed", &QuestCardVarEffectStatusSummary::getSpeed, "", 0},
        {"turn skill rate", &QuestCardVarEffectStatusSummary::getTurnSkillRate, "", 0},
        {"before-skill rate", &QuestCardVarEffectStatusSummary::getBeforeSkillRate, "", 0},
        {"defence skill rate", &QuestCardVarEffectStatusSummary::getDefenceSkillRate, "", 0},
    };
    for (const Slot& slot : slots) {
        SCOPED_TRACE(slot.name);
        QuestCardVarEffectStatusSummary summary;
        QuestCardVarEffectStatus* held = slot.get(summary);
        EXPECT_EQ(held->getCurMagn(), 10000) << "a clear slot";
        // Raise and cut have separate counters, so one slot can show its up and its down icon at
        // the same time. With 2 and 1 turns the cut runs out first.
        held->setRestVarBuffTurn(2);
        held->setRestVarDeBuffTurn(1);
        const bool hasIcons = *slot.iconName != '\0';
        const std::string up = hasIcons ? icon(std::string(slot.iconName) + "_up") : "";
        const std::string down = hasIcons ? icon(std::string(slot.iconName) + "_down") : "";
        EXPECT_EQ(summary.getUpEffectedIconPath(), hasIcons ? Paths{up} : Paths{});
        EXPECT_EQ(summary.getDownEffectedIconPath(), hasIcons ? Paths{down} : Paths{});
        if (hasIcons) {
            const Paths images = EffectStatausConfig::getImagePathList();
            // Direction 1 selects the up image and 2 the down image; for attack, code 4, these are
            // index 1 and index 0.
            EXPECT_EQ(images[EffectStatausConfig::getImageIndex(slot.iconCode, 1)], up);
            EXPECT_EQ(images[EffectStatausConfig::getImageIndex(slot.iconCode, 2)], down);
        }
        summary.decreaseTurn();
        EXPECT_EQ(held->getRestVarBuffTurn(), 1);
        EXPECT_EQ(held->getRestVarDeBuffTurn(), 0);
        EXPECT_TRUE(summary.getDownEffectedIconPath().empty());
        summary.decreaseTurn();
        summary.decreaseTurn();
        EXPECT_EQ(held->getRestVarBuffTurn(), 0) << "stays at 0";
        EXPECT_TRUE(summary.getUpEffectedIconPath().empty());
    }
}

TEST(QuestCardStatusTest, MagnitudesAreRaiseMinusCutWhateverTheTurns)
{
    QuestCardVarEffectStatus slot;
    slot.setBuffMagn(12000);
    slot.setDeBuffMagn(3000);
    EXPECT_EQ(slot.getCurMagn(), 9000);
    // Turn counts do not enter the sum, so 12000 - 3000 = 9000 stands even at -2 turns. Unlike an
    // abnormal status, a slot does not decrease a negative counter further.
    slot.setRestVarBuffTurn(-2);
    slot.minusRestVarBuffTurn();
    EXPECT_EQ(slot.getRestVarBuffTurn(), -2) << "a counter below 0 stays";
    EXPECT_EQ(slot.getCurMagn(), 9000);
    // INT_MIN minus INT_MAX lies far below the int range, so the difference must be clamped
    // instead of wrapping to a positive number.
    slot.setBuffMagn(INT_MIN);
    slot.setDeBuffMagn(INT_MAX);
    EXPECT_EQ(slot.getCurMagn(), INT_MIN) << "held within an int";
    // Clearing restores the 10000 of an untouched slot, not 0, and also brings the counter from -2
    // back to 0.
    slot.clearVarMagn();
    EXPECT_EQ(slot.getCurMagn(), 10000);
    EXPECT_EQ(slot.getRestVarBuffTurn(), 0);
    EXPECT_EQ(slot.getRestVarDeBuffTurn(), 0);
}

TEST(QuestCardStatusTest, TheBalloonIconTableMapsUnknownPairsToTheFirstIcon)
{
    struct Case {
        int type;
        int direction;
        int index;
    };
    // Index 0 has two meanings: it is the proper answer for attack down (4, direction 2) and the
    // fallback for pairs without an entry, such as 7/1 or 50/2. A caller can't tell the two apart
    // from the index.
    const std::vector<Case> cases = {
        {4, 2, 0},   {4, 1, 1},   {5, 2, 2},   {3, 2, 3},   {3, 1, 4},   {2, 2, 5},   {2, 1, 6},
        {1, 2, 7},   {1, 1, 8},   {5, 1, 9},   {30, 1, 10}, {58, 1, 11}, {59, 1, 12}, {57, 1, 13},
        {60, 1, 14}, {56, 1, 15}, {55, 1, 16}, {50, 1, 17}, {51, 1, 18}, {54, 1, 19}, {7, 1, 0},
        {52, 1, 0},  {53, 1, 0},  {50, 2, 0},  {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EffectStatausConfig::getImageIndex(c.type, c.direction), c.index) << c.type << "/" << c.direction;
    }
    const Paths images = EffectStatausConfig::getImagePathList();
    // Calling front or back on an empty vector is undefined, so a wrong size has to end the test
    // here.
    ASSERT_EQ(images.size(), 20u);
    EXPECT_EQ(images.front(), icon("atk_down"));
    EXPECT_EQ(images.back(), icon("status_temptation"));
}

} // namespace
