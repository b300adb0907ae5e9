/*
 * Lets a test drive the wave model by hand and compare its outward calls, in exact order, with
 * expected text. The doubles share one Journal by reference, so lines from different neighbours
 * interleave in the sequence they happened. Time stands still between steps: an animation ends
 * when the test calls finish, a narration group when it calls end. Script failures and the wave
 * count are set through public fields. The journal must outlive the doubles that write to it.
 */
#pragma once

// Doubles of the wave model's neighbours: the script bridge, the playback,
// the narration overlay and the battle model's delegate. Every call goes to
// one journal, in order, as a line of text.

#include "battle/log/ActionCharacterLogSummary.h"
#include "battle/log/EnemyMoveLogSummary.h"
#include "battle/log/LineNarrationLogSummary.h"
#include "battle/log/TurnBehindLogSummary.h"
#include "battle/log/VarEffectEndCharacterLogSummary.h"
#include "battle/model/QuestBattleModelDelegate.h"
#include "battle/model/QuestBattlePlayback.h"
#include "battle/model/QuestBattleScriptBridge.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestTutorialNarrationPlayer.h"
#include "story/TutorialNarrationLayerDelegate.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Journal = std::vector<std::string>;

// Answers every call with a new, empty summary, or null for the calls named
// in failing; keeps what it made until it goes.
class FakeBattleScript final : public velkaris::QuestBattleScriptBridge {
public:
    explicit FakeBattleScript(Journal& journal) : m_journal(journal) {}

    // Holds bare method names without arguments: "createAiLogSelfAction" fails that call for every
    // kind, while "createAiLogSelfAction(1, 0)" matches nothing. It is read on each call, so a
    // test can add or remove names midway.
    std::set<std::string> failing;
    // Counts failed calls too, since make increments it before looking at failing.
    int scriptCalls = 0;
    // These three follow the latest call of their type, whichever side it was for, and turn null
    // when that call fails. They point at objects owned by m_made, so they are valid only while
    // this double lives.
    velkaris::ActionCharacterLogSummary* lastAction = nullptr;
    velkaris::TurnBehindLogSummary* lastTurnBehind = nullptr;
    velkaris::LineNarrationLogSummary* lastNarration = nullptr;

    velkaris::VarEffectEndCharacterLogSummary* createVarEffectEndAiLogSelfAction() override
    {
        return make<velkaris::VarEffectEndCharacterLogSummary>("createVarEffectEndAiLogSelfAction", "");
    }
    velkaris::VarEffectEndCharacterLogSummary* createVarEffectEndAiLogEnemyAction() override
    {
        return make<velkaris::VarEffectEndCharacterLogSummary>("createVarEffectEndAiLogEnemyAction", "");
    }
    velkaris::ActionCharacterLogSummary* createAiLogSelfAction(int kind, bool tutorial) override
    {
        // std::to_string has no bool overload, so flags appear as 0 or 1: kind 2 with tutorial
        // true is recorded as "createAiLogSelfAction(2, 1)".
        return lastAction = make<velkaris::ActionCharacterLogSummary>(
                   "createAiLogSelfAction", "(" + std::to_string(kind) + ", " + std::to_string(tutorial) + ")");
    }
    velkaris::ActionCharacterLogSummary* createAiLogSelfActionTutorial() override
    {
        return lastAction = make<velkaris::ActionCharacterLogSummary>("createAiLogSelfActionTutorial", "");
    }
    velkaris::ActionCharacterLogSummary* createAiLogEnemyAction(int kind, bool tutorial, bool tutorialBattle) override
    {
        return lastAction = make<velkaris::ActionCharacterLogSummary>(
                   "createAiLogEnemyAction", "(" + std::to_string(kind) + ", " + std::to_string(tutorial) + ", " +
                                                 std::to_string(tutorialBattle) + ")");
    }
    velkaris::EnemyMoveLogSummary* createAiLogEnemyMove() override
    {
        return make<velkaris::EnemyMoveLogSummary>("createAiLogEnemyMove", "");
    }
    velkaris::EnemyMoveLogSummary* createAiLogEnemyMoveTutorial() override
    {
        return make<velkaris::EnemyMoveLogSummary>("createAiLogEnemyMoveTutorial", "");
    }
    velkaris::TurnBehindLogSummary* createTurnBehindAiLogSelfAction() override
    {
        return lastTurnBehind = make<velkaris::TurnBehindLogSummary>("createTurnBehindAiLogSelfAction", "");
    }
    velkaris::TurnBehindLogSummary* createTurnBehindAiLogEnemyAction() override
    {
        return lastTurnBehind = make<velkaris::TurnBehindLogSummary>("createTurnBehindAiLogEnemyAction", "");
    }
    velkaris::LineNarrationLogSummary* createNarrationLogEnemyAction() override
    {
        return lastNarration = make<velkaris::LineNarrationLogSummary>("createNarrationLogEnemyAction", "");
    }

private:
    // Common path of the create methods: count, record, then either fail or build. The name is
    // passed apart from the arguments because failing is matched on the name alone.
    template <typename Summary>
    Summary* make(const std::string& name, const std::string& arguments)
    {
        ++scriptCalls;
        m_journal.push_back(name + arguments);
        // Checked after the journal entry, so a failed call still shows up in the expected
        // sequence.
        if (failing.count(name) != 0) {
            return nullptr;
        }
        auto summary = std::make_shared<Summary>();
        m_made.push_back(summary);
        // The caller gets a plain pointer and must not delete it; m_made keeps ownership.
        return summary.get();
    }

    Journal& m_journal;
    // Holds summaries of different types in one list; a shared_ptr<void> made from a typed
    // shared_ptr still destroys the object as its real type. Nothing is removed early, so
    // summaries from earlier calls stay valid alongside newer ones.
    std::vector<std::shared_ptr<void>> m_made;
};

// Each animation model plays until the test finishes it.
class FakePlayback final : public velkaris::QuestBattlePlayback {
public:
    // The map of sides is kept by reference, so it must outlive this object, and cards added to it
    // later are still recognised.
    FakePlayback(Journal& journal, const std::map<const velkaris::QuestCardModel*, std::string>& sides)
        : m_journal(journal), m_sides(sides)
    {
    }

    // Call this after the matching execute method: play clears the flag, so a finish given
    // beforehand is lost.
    void finish(Model model) { m_finished[model] = true; }
    // Buff timer updates are counted here instead of journaled, so the number of updates does not
    // change the expected lines.
    int buffTimerCalls = 0;

    // Leaves the finished flag as it was; only an execute method resets it.
    void initAnimation(Model model) override { m_journal.push_back("initAnimation " + name(model)); }
    // A model that was never played reads as unfinished, because the map lookup creates a false
    // entry for it.
    bool isAnimationFinished(Model model) override { return m_finished[model]; }
    void executeWaveStartAnimation(eng::Node*, int waveNo, int waveCount) override
    {
        play(WAVE_START,
             "executeWaveStartAnimation(" + std::to_string(waveNo) + ", " + std::to_string(waveCount) + ")");
    }
    void initVarEffectEndAnimation(eng::Node*, velkaris::QuestMassNormalModel*, velkaris::QuestCardModel* cards,
                                   velkaris::VarEffectEndCharacterLogSummary*) override
    {
        m_journal.push_back("initVarEffectEndAnimation(" + side(cards) + ")");
    }
    void executeVarEffectEndAnimation() override { play(VAR_EFFECT_END, "executeVarEffectEndAnimation"); }
    void executeTurnSwitchAnimation(eng::Node*, int banner) override
    {
        play(TURN_SWITCH, "executeTurnSwitchAnimation(" + std::to_string(banner) + ")");
    }
    void initAttackSortInitAnimation(eng::Node*, velkaris::QuestMassNormalModel*, velkaris::QuestCardModel* cards,
                                     velkaris::QuestBattleModelDelegate*) override
    {
        m_journal.push_back("initAttackSortInitAnimation(" + side(cards) + ")");
    }
    void executeAttackSortInitAnimation() override { play(ATTACK_SORT_INIT, "executeAttackSortInitAnimation"); }
    void initActionAnimation(eng::Node*, velkaris::QuestMassNormalModel*, velkaris::QuestCardModel* acting,
                             velkaris::QuestCardModel* other, velkaris::ActionCharacterLogSummary*,
                             bool tutorial) override
    {
        // The acting side comes first: with cards mapped to "self" and "enemy", an enemy action
        // outside the tutorial reads "initActionAnimation(enemy, self, 0)".
        m_journal.push_back("initActionAnimation(" + side(acting) + ", " + side(other) + ", " +
                            std::to_string(tutorial) + ")");
    }
    void executeActionAnimationSelf() override { play(ACTION, "executeActionAnimationSelf"); }
    void updateBuffPlayTimer(float) override { ++buffTimerCalls; }
    void initVarEffectStartAnimation(eng::Node*, velkaris::QuestMassNormalModel*, velkaris::QuestCardModel* acting,
                                     velkaris::QuestCardModel* other, velkaris::ActionCharacterLogSummary*,
                                     bool tutorial) override
    {
        m_journal.push_back("initVarEffectStartAnimation(" + side(acting) + ", " + side(other) + ", " +
                            std::to_string(tutorial) + ")");
    }
    void executeVarEffectStartAnimationSelf() override
    {
        play(VAR_EFFECT_START, "executeVarEffectStartAnimationSelf");
    }
    void initTurnBehindAnimation(eng::Node*, velkaris::QuestMassNormalModel*, velkaris::QuestCardModel* cards,
                                 velkaris::TurnBehindLogSummary*) override
    {
        m_journal.push_back("initTurnBehindAnimation(" + side(cards) + ")");
    }
    void executeTurnBehindAnimation() override { play(TURN_BEHIND, "executeTurnBehindAnimation"); }
    void initLineNarrationAnimation(eng::Node*, velkaris::LineNarrationLogSummary*) override
    {
        m_journal.push_back("initLineNarrationAnimation");
    }
    void executeLineNarrationAnimation() override { play(LINE_NARRATION, "executeLineNarrationAnimation"); }
    void executeGameClearAnimation(eng::Node*) override { play(GAME_CLEAR, "executeGameClearAnimation"); }
    void executeWaveWinAnimation(eng::Node*) override { play(WAVE_WIN, "executeWaveWinAnimation"); }
    void executeGameOverAnimation(eng::Node*) override { play(GAME_OVER, "executeGameOverAnimation"); }

    static std::string name(Model model)
    {
        // Indexed by the numeric value of Model, so the order here must match the enum. The lookup
        // has no bounds check; a new enum value needs its entry here.
        static const char* const names[] = {"WAVE_START",       "VAR_EFFECT_END", "TURN_SWITCH",    "ATTACK_SORT_INIT",
                                            "ACTION",           "VAR_EFFECT_START", "TURN_BEHIND", "LINE_NARRATION",
                                            "GAME_CLEAR",       "WAVE_WIN",       "GAME_OVER"};
        return names[model];
    }

private:
    void play(Model model, const std::string& line)
    {
        // Makes a replay count as running again: after WAVE_START was finished for wave 1,
        // executing it for wave 2 reports false until the next finish.
        m_finished[model] = false;
        m_journal.push_back(line);
    }
    std::string side(const velkaris::QuestCardModel* cards) const
    {
        // Cards are recognised by address, not by content. A pointer missing from the map, null
        // included, is written as "?" instead of stopping the test.
        auto found = m_sides.find(cards);
        return found != m_sides.end() ? found->second : "?";
    }

    Journal& m_journal;
    const std::map<const velkaris::QuestCardModel*, std::string>& m_sides;
    std::map<Model, bool> m_finished;
};

// Shows narration groups until the test taps one through.
class FakeNarration final : public velkaris::QuestTutorialNarrationPlayer {
public:
    explicit FakeNarration(Journal& journal) : m_journal(journal) {}

    // Keeps the orders of all groups requested so far; end does not clear it.
    std::vector<int> played;

    bool playTutorialNarration(eng::Node*, int order, velkaris::TutorialNarrationLayerDelegate* delegate) override
    {
        m_journal.push_back("narration " + std::to_string(order));
        played.push_back(order);
        // Only one delegate is remembered, so a second group started before end replaces the
        // first, whose callback then never comes.
        m_delegate = delegate;
        return true;
    }
    bool isShowing() const { return m_delegate != nullptr; }
    // The player taps through the group's last panel.
    void end()
    {
        // The delegate is copied and the field cleared before the callback, because the callback
        // may start the next group. Clearing afterwards would wipe the delegate just stored, and
        // isShowing would wrongly report false.
        velkaris::TutorialNarrationLayerDelegate* delegate = m_delegate;
        m_delegate = nullptr;
        // With no group showing, end does nothing, so a surplus tap is harmless.
        if (delegate != nullptr) {
            delegate->narrationEndCallBack();
        }
    }

private:
    Journal& m_journal;
    // Not owned; it has to stay alive until end has called it back.
    velkaris::TutorialNarrationLayerDelegate* m_delegate = nullptr;
};

// Gives neutral answers such as null, zero or a default position, and journals only the header
// menu button calls. Drops leave no trace.
class FakeBattleDelegate final : public velkaris::QuestBattleModelDelegate {
public:
    explicit FakeBattleDelegate(Journal& journal) : m_journal(journal) {}

    // Read at each getBattleMaxWaveVal call, so a test can change it before or during a battle;
    // with 1, the first wave is also the last.
    int waveCount = 3;

    void onDropItem(int, int) override {}
    void onDropGold(int) override {}
    eng::Vec2 getDropItemIconLocation(int) override { return {}; }
    int getAttackSortIconCnt() override { return 0; }
    eng::Vec2 getAttackSortIconLocation(int) override { return {}; }
    eng::Vec2 getHideAttackSortLocation() override { return {}; }
    eng::Node* getAttackSortSprite(int) override { return nullptr; }
    velkaris::QuestCardSprite* getQuestCardSprite(int) override { return nullptr; }
    void hideHeaderMenuButton() override { m_journal.push_back("hideHeaderMenuButton"); }
    void showHeaderMenuButton() override { m_journal.push_back("showHeaderMenuButton"); }
    int getBattleMaxWaveVal() override { return waveCount; }

private:
    Journal& m_journal;
};
