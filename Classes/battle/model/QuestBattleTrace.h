#pragma once

#include <string>

namespace velkaris {

class ActionCharacterLog;
class HttpDataNewQuestResultSettingNormalResponse;
class QuestCardModel;
class QuestCardSprite;
class TurnBehindLog;

// The battle's lines of the run trace. Category "battle": each wave's start,
// each phase, each action and end-of-turn damage as the playback starts
// them, and each wave's result; "continue": the player's answers after a
// defeat and the retire; "result": what the server returned for a won
// quest; "tutorial": the guide's moves in the tutorial battle ("records",
// the battle records uploaded, is written by the upload request). Cards read
// as their name and square ("リイネ (31)"), so that a person can follow the
// battle from the trace alone. Recording changes nothing of the battle.
class QuestBattleTrace {
public:
    // "wave 1 of 2: A (31), B (32) against C (3)", the living cards of both
    // sides.
    static void recordWaveStart(int waveNo, int waveCount, const QuestCardModel* own, const QuestCardModel* enemies);
    // "player phase, turn 2" (side 1) or "enemy phase, turn 2".
    static void recordPhase(int sideType, int turn);
    // "A (31) Blaze → C (3) 250 damage, defeated; D (8) miss; drops 50
    // gold, a bronze box". acting is the side of the acting card; a target
    // of type 1 stands on that side, any other on other.
    static void recordAction(const ActionCharacterLog* log, const QuestCardModel* acting, const QuestCardModel* other);
    // "end of turn: poison on C (3) 30 damage", entries of kinds 1 and 2
    // with damage, as the playback shows them.
    static void recordTurnBehind(const TurnBehindLog* log, const QuestCardModel* cards);
    // "wave 1 of 2 " and the result: "won", "lost", "ended by a script
    // error: TEXT".
    static void recordWaveResult(int waveNo, int waveCount, const std::string& result);

    // A "continue" line: "revive", "give up", "retire in wave 2, turn 3", ...
    static void recordAnswer(const std::string& text);
    // Three lines: experience, levels, gold and love points; the items won;
    // the mission-clear rewards.
    static void recordResult(const HttpDataNewQuestResultSettingNormalResponse& answer);
    // The guide hand put up: "guide: swipe from square 34 to square 24", or
    // "guide: long press on square 28" without a target square.
    static void recordGuide(int handMassNo, int selectMassNo);

    // A card as the lines name it: its name (or "card ID" without one) and
    // its square.
    static std::string getCardText(const QuestCardSprite* card);
};

} // namespace velkaris
