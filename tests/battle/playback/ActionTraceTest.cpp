/*
 * Plays hand-made action and end-of-turn logs and compares the text lines they leave in the
 * "battle" category of the trace. The trace is one shared object that keeps growing, so a test
 * either clears it before each case or expects the lines in the order they were added. Most checks
 * come right after the playback starts and before time runs, which proves that a line is written
 * at the start of its action and not at its end. Each action is then run out, so that the next one
 * finds the cards at rest.
 */
#include "ActionPlayback.h"

#include "battle/playback/QuestTurnBehindAnimationModel.h"
#include "platform/engine/base/Trace.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using velkaris::QuestCardSprite;

// The battle lines of the trace as the playback plays the log: one line per
// action when the action starts, naming the cards by name and square.
class ActionTraceTest : public ActionPlayback {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the two cards named below are its members and
        // the names are set on them directly.
        ActionPlayback::SetUp();
        m_attacker->setCardName("リイネ");
        m_defender->setCardName("スライム");
    }

    static std::vector<std::string> battleLines() { return eng::Trace::getInstance()->getTexts("battle"); }

    // One timed effect of that kind, direction and value.
    velkaris::VarEffectStartSkillLogSummary* effect(int kind, int direction, int value)
    {
        // The list starts empty and gets exactly one entry, so a target given this list adds a
        // single phrase to the line. Direction 1 reads as "up" and 2 as "down": (4, 1, 20) gives
        // "attack up 20" and (5, 2, 10) gives "defence down 10".
        velkaris::VarEffectStartSkillLogSummary* effects = newStartEffects({});
        effects->addVarEffectStartSkillLog(kind, direction, value, "", "", "", "attack_up/attack_up",
                                           "battle_var_effect");
        return effects;
    }
};

TEST_F(ActionTraceTest, EachKindOfTargetEntryReadsAsWhatItShows)
{
    struct Case {
        const char* what;
        // A function and not a finished entry, so each entry is built only when its case is
        // reached, after the cases before it have been played out.
        std::function<ActionEntry()> entry;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"a hit that fells the enemy and drops gold and a box",
         []() {
             ActionEntry entry = attack(250);
             entry.skillName = "波動砲";
             entry.targets[0].removeFlag = 1;
             entry.targets[0].dropGold = 50;
             entry.targets[0].dropItemStatus = 1;
             return entry;
         },
         "リイネ (28) 波動砲 → スライム (8) 250 damage, defeated; drops 50 gold, a bronze box"},
        {"a plain attack that misses",
         []() {
             ActionEntry entry = attack();
             entry.targets[0].avoidFlag = 1;
             return entry;
         },
         "リイネ (28) attacks → スライム (8) miss"},
        {"an instant death before the miss and the damage",
         []() {
             // Three outcomes compete here, since attack() also brings its default 12 damage. Only
             // the instant death is named, so it ranks above the miss, and the miss above the
             // damage.
             ActionEntry entry = attack();
             entry.targets[0].avoidFlag = 1;
             entry.targets[0].instantDeathFlag = 1;
             return entry;
         },
         "リイネ (28) attacks → スライム (8) instant death"},
        {"a heal of the acting card itself",
         []() {
             ActionEntry entry = attack();
             entry.skillName = "祝福";
             // Sprite 100 with target type 1 is the acting card, as the expected line shows. The
             // damage flag must be cleared because attack() sets it.
             entry.targets[0].spriteId = 100;
             entry.targets[0].targetType = 1;
             entry.targets[0].damageFlag = 0;
             entry.targets[0].recoveryFlag = 1;
             entry.targets[0].recoveryValue = 300;
             return entry;
         },
         "リイネ (28) 祝福 → リイネ (28) 300 healed"},
        {"a raise, a cut and a status, without a value",
         [this]() {
             ActionEntry entry = attack();
             entry.skillName = "真先攻";
             entry.targets[0].damageFlag = 0;
             entry.targets[0].effects = effect(4, 1, 20);
             // Copied after the damage flag is cleared and before anything is appended, so both
             // copies show no damage and differ from the first target only in their effects.
             TargetEntry second = entry.targets[0];
             second.effects = effect(5, 2, 10);
             TargetEntry third = entry.targets[0];
             third.effects = effect(51, 1, 3);
             entry.targets.push_back(second);
             entry.targets.push_back(third);
             return entry;
         },
         "リイネ (28) 真先攻 → スライム (8) attack up 20; スライム (8) defence down 10; スライム (8) poison 3"},
        {"an action without targets",
         []() {
             ActionEntry entry = attack();
             entry.skillName = "波動砲";
             entry.targets.clear();
             return entry;
         },
         "リイネ (28) 波動砲, no target"},
        {"a target that is not on the field drops nothing",
         []() {
             ActionEntry entry = attack();
             // No card has this id, so the line falls back to "card 0 (0)". The damage is still
             // reported, but the 50 gold is left out.
             entry.targets[0].spriteId = 999;
             entry.targets[0].dropGold = 50;
             return entry;
         },
         "リイネ (28) attacks → card 0 (0) 12 damage"},
        {"a target on the side its type does not name is not shown",
         []() {
             ActionEntry entry = attack();
             // The id is the enemy's while type 1 names the acting side. The line still names the
             // card and its damage, adds why nothing is shown, and leaves out the gold.
             entry.targets[0].targetType = 1;
             entry.targets[0].dropGold = 50;
             return entry;
         },
         "リイネ (28) attacks → スライム (8) 12 damage, not shown (target type 1 names the acting side)"},
        // Last: the push moves the card.
        {"a follower of a chain, pushing its target back",
         []() {
             ActionEntry entry = attack();
             entry.chainCnt = 2;
             // This really moves the enemy from square 8 to 3, so a case placed after it would
             // read "スライム (3)" and fail.
             entry.targets[0].massNoAfterBodyBlow = 3;
             return entry;
         },
         "リイネ (28) attacks (chain 2) → スライム (8) 12 damage, pushed to 3"},
    };
    for (const Case& c : cases) {
        // Without this the lines of earlier cases would still be there, and the comparison with a
        // one-line list would fail from the second case on.
        eng::Trace::getInstance()->clear();
        velkaris::ActionCharacterLogSummary* summary = newActionSummary();
        addAction(summary, c.entry());
        start(summary);
        EXPECT_EQ(battleLines(), std::vector<std::string>{c.line}) << c.what;
        // Runs the action to its end before the next case starts. A negative time counts as never
        // finished and stops the test, since the later cases would then start on top of a running
        // action.
        ASSERT_GE(timeUntilFinished(), 0.0) << c.what;
    }
}

TEST_F(ActionTraceTest, EachActionIsRecordedAsItsTurnToPlayComes)
{
    velkaris::ActionCharacterLogSummary* summary = newActionSummary();
    addAction(summary, attack(10));
    addAction(summary, attack(20));
    start(summary);
    // Only the first action is listed although the log already holds both: the second line must
    // not appear before its own turn.
    EXPECT_EQ(battleLines(), std::vector<std::string>{"リイネ (28) attacks → スライム (8) 10 damage"});
    ASSERT_GE(timeUntilFinished(), 0.0);
    const std::vector<eng::Trace::Entry>& entries = eng::Trace::getInstance()->getEntries();
    std::vector<eng::Trace::Entry> lines;
    for (const eng::Trace::Entry& entry : entries) {
        if (entry.category == "battle") {
            lines.push_back(entry);
        }
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "リイネ (28) attacks → スライム (8) 20 damage");
    // Only a lower bound is checked, and the 1e-6 absorbs rounding in the summed frame times.
    EXPECT_GE(lines[1].time - lines[0].time, 0.2 - 1e-6) << "the second action starts 0.2 s after the first's values";
}

TEST_F(ActionTraceTest, EndOfTurnDamageNamesItsCardAndOnlyTheBoxesThePlaybackPops)
{
    QuestCardSprite* fallen = addCard(m_enemy, QuestCardSprite::SIDE_TYPE_ENEMY, 12);
    fallen->setCardName("ゴーレム");
    // Killed before the playback begins, so its record meets a card that is already down, while
    // the defender still has HP.
    fallen->instantDeath();
    velkaris::TurnBehindLogSummary* summary = newTurnBehindSummary();
    velkaris::TurnBehindCharacterLogSummary* poisoned = newTurnBehindCharacters();
    // Alive with HP left; down already, with a box and gold; not on the
    // field; no damage.
    poisoned->addTurnBehindCharacterLog(m_defender->getSpriteId(), 8, 100, 50, 38, 12, 0, 0, 0, "", 0, 2, 30);
    // HP goes from 5 to 0 with box status 3, which reads as a gold box. The 30 gold in the last
    // argument is not named in the line. The defender's record above has box status 2, but its
    // card still has 38 HP and so no drop is named.
    poisoned->addTurnBehindCharacterLog(fallen->getSpriteId(), 12, 100, 5, 0, 5, 0, 0, 0, "", 0, 3, 30);
    poisoned->addTurnBehindCharacterLog(299, 4, 100, 50, 40, 10, 0, 0, 0, "", 0, 1, 0);
    poisoned->addTurnBehindCharacterLog(m_defender->getSpriteId(), 8, 100, 38, 38, 0, 0, 0, 0, "", 0, 1, 0);
    summary->addTurnBehindLog(1, "", "", "", poisoned);
    velkaris::TurnBehindCharacterLogSummary* burnt = newTurnBehindCharacters();
    burnt->addTurnBehindCharacterLog(m_defender->getSpriteId(), 8, 100, 38, 31, 7, 0, 0, 0, "", 0, 0, 0);
    summary->addTurnBehindLog(2, "", "", "", burnt);
    // Other kinds show nothing.
    summary->addTurnBehindLog(3, "", "", "", burnt);

    velkaris::QuestTurnBehindAnimationModel* model = velkaris::QuestTurnBehindAnimationModel::getInstance();
    ASSERT_TRUE(model->init(m_layer, m_grid, m_enemy, summary));
    model->executeAnimation();
    // The outer parentheses keep the commas of the braced list from being read as separate macro
    // arguments. Five of the records belong to kinds 1 and 2, yet only three lines come out,
    // because the unknown sprite 299 and the record with 0 damage are skipped.
    EXPECT_EQ(battleLines(), (std::vector<std::string>{
                                 "end of turn: poison on スライム (8) 12 damage",
                                 "end of turn: poison on ゴーレム (12) 5 damage, defeated; drops a gold box",
                                 "end of turn: burn on スライム (8) 7 damage",
                             }));
    runFor(3.0);
}

} // namespace
