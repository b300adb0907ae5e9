#pragma once

namespace velkaris {

class ActionCharacterLogSummary;
class EnemyMoveLogSummary;
class LineNarrationLogSummary;
class TurnBehindLogSummary;
class VarEffectEndCharacterLogSummary;

// The battle script calls the wave model makes. Each creates a new log
// summary, has the scripts fill it and returns it, or null after a script
// error (whose text the bridge keeps for the battle screen). The summaries
// belong to the bridge; the wave model neither frees nor keeps more than the
// last one of each kind. The script bridge (LuaBattleManager) implements it
// under the same names; the battle scene installs it with setInstance.
class QuestBattleScriptBridge {
public:
    // The bridge in use; null until one is installed, and then every call
    // counts as a script error.
    static QuestBattleScriptBridge* getInstance();
    static void setInstance(QuestBattleScriptBridge* bridge);

    // The end of the player's (the enemies') timed effects.
    virtual VarEffectEndCharacterLogSummary* createVarEffectEndAiLogSelfAction() = 0;
    virtual VarEffectEndCharacterLogSummary* createVarEffectEndAiLogEnemyAction() = 0;
    // kind 1 the turn's attack, 2 the before-skills.
    virtual ActionCharacterLogSummary* createAiLogSelfAction(int kind, bool tutorial) = 0;
    // One scripted action of the tutorial.
    virtual ActionCharacterLogSummary* createAiLogSelfActionTutorial() = 0;
    virtual ActionCharacterLogSummary* createAiLogEnemyAction(int kind, bool tutorial, bool tutorialBattle) = 0;
    virtual EnemyMoveLogSummary* createAiLogEnemyMove() = 0;
    virtual EnemyMoveLogSummary* createAiLogEnemyMoveTutorial() = 0;
    // The end of the player's (the enemies') turn.
    virtual TurnBehindLogSummary* createTurnBehindAiLogSelfAction() = 0;
    virtual TurnBehindLogSummary* createTurnBehindAiLogEnemyAction() = 0;
    // The narration lines before the enemies' turn.
    virtual LineNarrationLogSummary* createNarrationLogEnemyAction() = 0;

protected:
    ~QuestBattleScriptBridge() = default;
};

} // namespace velkaris
