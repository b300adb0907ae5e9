#pragma once

#include "platform/engine/nodes/Node.h"
#include "story/TutorialNarrationLayerDelegate.h"

#include <string>

namespace velkaris {

class ActionCharacterLogSummary;
class LineNarrationLogSummary;
class QuestBattleModelDelegate;
class QuestBattlePlayback;
class QuestBattleScriptBridge;
class QuestCardModel;
class QuestMassNormalModel;
class TurnBehindLogSummary;
class VarEffectEndCharacterLogSummary;

// One wave of a quest battle and the engine of its turn loop. Once started it
// steps its battle state every 0.1 s: each step either starts one piece of
// work (a call into the battle scripts, then the playback of the summary it
// returns) or waits for the playback to finish. The battle screen polls the
// state and reacts to 17 (wave won), 18 (quest won), 29 (quest lost) and 99
// (script error); it takes card moves only while isOperation() (state 10).
class QuestWaveModel : public eng::Node, public TutorialNarrationLayerDelegate {
public:
    enum WaveBattleState : int {
        WAVE_INIT = 0,
        WAVE_BANNER = 1,
        SELF_BEFORE_SKILL_WAIT = 2,
        SELF_BEFORE_SKILL = 3,
        SELF_BEFORE_SKILL_VAR_EFFECT = 4,
        BEFORE_SKILL_GAP = 5,
        ENEMY_BEFORE_SKILL = 6,
        ENEMY_BEFORE_SKILL_VAR_EFFECT = 7,
        SELF_VAR_EFFECT_END = 8,
        SELF_BANNER = 9,
        SELF_MOVE = 10,
        SELF_ACTION_LOG = 11,
        SELF_ATTACK_SORT = 12,
        SELF_ACTION = 13,
        SELF_VAR_EFFECT_START = 14,
        SELF_TURN_BEHIND = 15,
        WAVE_CLEAR = 16,
        WAVE_WON = 17,
        QUEST_WON = 18,
        ENEMY_VAR_EFFECT_END = 19,
        ENEMY_NARRATION = 20,
        ENEMY_BANNER = 21,
        ENEMY_MOVE = 22,
        ENEMY_ACTION_LOG = 23,
        ENEMY_ACTION = 25,
        ENEMY_VAR_EFFECT_START = 26,
        ENEMY_TURN_BEHIND = 27,
        GAME_OVER = 28,
        QUEST_LOST = 29,
        SCRIPT_ERROR = 99,
    };

    // An action animation that does not end within this much accumulated
    // update time counts as ended.
    static constexpr float ACTION_TIME_LIMIT = 9.0f;

    // Autoreleased; null when init fails.
    static QuestWaveModel* create();

    QuestWaveModel() = default;
    ~QuestWaveModel() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    virtual QuestMassNormalModel* getQuestMassModel() const;
    virtual void setQuestMassModel(QuestMassNormalModel* grid);
    virtual QuestCardModel* getQuestCardSelfModel() const;
    virtual void setQuestCardSelfModel(QuestCardModel* cards);
    virtual QuestCardModel* getQuestCardEnemyModel() const;
    virtual void setQuestCardEnemyModel(QuestCardModel* cards);
    virtual int getWaveNo() const;
    virtual void setWaveNo(int waveNo);
    virtual int getEnemyId() const;
    virtual void setEnemyId(int enemyId);
    virtual std::string getBgmPath() const;
    virtual void setBgmPath(std::string bgmPath);
    virtual eng::Node* getLayer() const;
    virtual void setLayer(eng::Node* layer);
    // The tutorial narration overlay has been tapped through.
    void narrationEndCallBack() override;

    // Sets both the tutorial rules of this wave and the tutorial battle flag.
    void setTutorialFlag(bool tutorial);
    bool isTutorialFlag() const;
    bool isTutorialBattleFlag() const;
    void setQuestBattleModelDelegate(QuestBattleModelDelegate* delegate);
    void setLastWave(bool lastWave);
    bool isLastWave() const;

    // Starts the 0.1 s steps. resume: the battle screen comes back after a
    // paid or item continue; a wave lost (28 or 29) then goes on with the
    // next player turn, the cards having been restored from their clones.
    void executeUpdate(bool resume);
    void stopUpdate();
    void executeStart();
    int getWaveBattleState() const;
    bool isOperation() const;
    void executeEnemyNarrationDirection();
    void executePause();
    void clearPause();
    bool isPause() const;

    int getSelfTurnCnt() const;
    int getEnemyTurnCnt() const;
    int getTotalTurnCnt() const;
    // False while the count is 0, otherwise its parity.
    bool isEvenSelfTurn() const;
    bool isOddSelfTurn() const;
    bool isEvenEnemyTurn() const;
    bool isOddEnemyTurn() const;
    // Side 1 the player's count, any other the enemies'.
    bool isEvenTurn(int side) const;
    bool isOddTurn(int side) const;

    // Every frame while an action log plays: hands dt to the playback.
    void buffUpdate(float dt);

protected:
    // Tests walk states that no step enters (the before-skill phase).
    void setWaveBattleState(int state);

private:
    // --- the steps, one per state of update ------------------------------------
    void stepWaveInit();
    void stepWaveBanner();
    void stepSelfBeforeSkillWait();
    void stepSelfBeforeSkill();
    void stepSelfBeforeSkillVarEffect();
    void stepBeforeSkillGap(float dt);
    void stepEnemyBeforeSkill();
    void stepEnemyBeforeSkillVarEffect();
    void stepSelfVarEffectEnd();
    void stepSelfBanner();
    void stepSelfAttackSort();
    void stepSelfMove();
    void stepSelfActionLog();
    void stepSelfAction(float dt);
    void stepSelfVarEffectStart();
    void stepSelfTurnBehind();
    void stepWaveClear();
    void stepEnemyVarEffectEnd();
    void stepEnemyNarration();
    void stepEnemyBanner();
    void stepEnemyMove();
    void stepEnemyActionLog();
    void stepEnemyAction(float dt);
    void stepEnemyVarEffectStart();
    void stepEnemyTurnBehind();
    void stepGameOver();

    // --- the work that starts each phase ------------------------------------------
    void executeSelfVarEffectEnd();
    void executeSelfAttackSortResult();
    void executeSelfMove();
    void executeSelfAttack();
    void executeSelfAttackTutorial();
    void executeSelfDirection();
    void executeSelfVarEffectStart();
    void executeSelfTurnBehind();
    void executeEnemyVarEffectEnd();
    void executeEnemyNarrationAction();
    void executeEnemyMove();
    void executeEnemyMoveTutorial();
    void executeEnemyAttack();
    void executeEnemyDirection();
    void executeEnemyVarEffectStart();
    void executeEnemyTurnBehind();
    void executeSelfBeforeSkillAttack();
    void executeSelfVarEffectStartOfBeforeSkill();
    void executeEnemyBeforeSkillAttack();
    void executeEnemyVarEffectStartOfBeforeSkill();
    void startEnemyMove(bool tutorial);
    void cardColorRestore();
    // True when the enemies are all dead: the wave is cleared (16).
    bool checkClear();
    // True when the player's cards are all dead: game over (28).
    bool checkDefeat();

    // --- tutorial --------------------------------------------------------------------
    // The narration hooks run only when they play a narration; each answers
    // whether it did, and the caller otherwise goes on as the narration's end
    // would.
    bool playSelfBannerNarration();
    bool playSelfActionNarration();
    bool playEnemyBannerNarration();
    bool playTutorialNarration(int returnState, int order);
    // What follows each narration (narrationEndCallBack by return state).
    void continueAfterSelfBanner();
    void continueTutorialAction();
    void continueAfterEnemyBanner();
    // Tutorial wave 1 covers the player's first two turns.
    bool isTutorialActionTurn() const;
    void stepTutorialSelfMove();

    // The quest's waves, as the battle model counts them; 0 without one.
    int getWaveCount() const;
    QuestBattleScriptBridge* scripts() const;
    QuestBattlePlayback* playback() const;
    // Null summaries are script errors: state 99.
    bool acceptScriptResult(const void* summary);
    void stopBuffUpdate();

    QuestBattleModelDelegate* m_questBattleModelDelegate = nullptr;
    int m_waveBattleState = WAVE_INIT;
    int m_narrationReturnState = 0;
    int m_selfTurnCnt = 0;
    int m_enemyTurnCnt = 0;
    ActionCharacterLogSummary* m_actionCharacterLogSummary = nullptr;
    TurnBehindLogSummary* m_turnBehindLogSummary = nullptr;
    VarEffectEndCharacterLogSummary* m_varEffectEndCharacterLogSummary = nullptr;
    LineNarrationLogSummary* m_lineNarrationLogSummary = nullptr;
    bool m_lastWave = true;
    bool m_pause = false;
    bool m_tutorialFlag = false;
    int m_tutorialActionIndex = 0;
    bool m_tutorialBattleFlag = false;
    float m_beforeSkillGapTimer = 0.0f;
    float m_selfActionTimer = 0.0f;
    float m_enemyActionTimer = 0.0f;
    QuestMassNormalModel* m_questMassModel = nullptr;
    QuestCardModel* m_questCardSelfModel = nullptr;
    QuestCardModel* m_questCardEnemyModel = nullptr;
    int m_waveNo = 0;
    int m_enemyId = 0;
    std::string m_bgmPath;
    eng::Node* m_layer = nullptr;
    bool m_resume = false;
};

} // namespace velkaris
