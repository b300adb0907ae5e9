#pragma once

#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Vec2.h"
#include "platform/engine/nodes/Node.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class CallFunc;
class FiniteTimeAction;
class Label;
class Sprite;
class Texture2D;
} // namespace eng

namespace fx {
class Player;
}

namespace velkaris {

class ActionCharacterLog;
class ActionCharacterLogSummary;
class QuestBattleModelDelegate;
class QuestCardModel;
class QuestCardSprite;
class QuestMassNormalModel;
class TargetCharacterLog;
class TargetCharacterLogSummary;
class VarEffectStartSkillLog;
class VelkarisSprite;

// Plays one side's action log on the battle layer: for each action a chain
// cut-in, or a skill name plate over the acting card with its range lit on
// the grid, or nothing; then one value per target (damage, recovery, miss,
// death) after the skill's start, travelling and hit effects; then what the
// hit left: dropped treasure flying to its counter, timed effects spaced by
// their frame counts, the HP bar and the death. The next action starts 0.2 s
// after the previous one's values, while those still play.
//
// The wave model polls isAnimationFinished: it is true once every action has
// been started, every value has ended and every dropped box has landed.
// Nothing that the log names (a card, an effect or particle file, an
// unknown play position) can keep a value from ending: what cannot be shown
// is replaced by a short wait or left out. The model is a node only in name;
// it is never on a scene, and everything it times runs on the battle layer.
class QuestAnimationModel : public eng::Node {
public:
    enum State { STATE_IDLE = 0, STATE_PLAYING = 1, STATE_FINISHED = 2 };
    enum SOUND_TYPE { SOUND_TYPE_SE = 0, SOUND_TYPE_VOICE = 1 };
    enum DRAW_TEXT_TYPE {
        DRAW_TEXT_TYPE_DAMAGE = 0,
        DRAW_TEXT_TYPE_RECOVERY = 1,
        DRAW_TEXT_TYPE_MISS = 2,
        DRAW_TEXT_TYPE_DEATH = 3,
    };
    // Where critical numbers land around their point, in turn.
    static constexpr int CRITICAL_POSITION_COUNT = 4;
    // The chain cut-in's layout holds six rows.
    static constexpr int CHAIN_ROW_MAX = 6;
    static constexpr int ROW_LABEL_COUNT = 18;
    // The screen shake of the battle layer's parent.
    static constexpr int SHAKE_ACTION_TAG = 5656;

    // One value to show on one target.
    class DrawValueState {
    public:
        DrawValueState() = default;
        DrawValueState(DRAW_TEXT_TYPE type, const std::string& text, const eng::Color3B& color, int sizeType,
                       TargetCharacterLog* targetLog, bool presented, float startDelayTime, int removeFlag);
        // What a target's record shows: death, miss, recovery, damage or
        // nothing, first match; colours keep their low 8 bits; damage type 2
        // shows no text.
        static DrawValueState fromTargetLog(TargetCharacterLog* targetLog, bool presented);

        DRAW_TEXT_TYPE getType() const { return m_type; }
        const std::string& getText() const { return m_text; }
        const eng::Color3B& getColor() const { return m_color; }
        // 1, 2 or 3; 3 a critical value.
        int getSizeType() const { return m_sizeType; }
        // (t * t - t + 4) / 5: 0.8, 1.2, 2.0.
        float getScale() const;
        bool isCritical() const { return m_sizeType == 3; }
        bool isPresented() const { return m_presented; }
        TargetCharacterLog* getTargetLog() const { return m_targetLog; }
        float getStartDelayTime() const { return m_startDelayTime; }
        int getRemoveFlag() const { return m_removeFlag; }

    private:
        DRAW_TEXT_TYPE m_type = DRAW_TEXT_TYPE_DAMAGE;
        std::string m_text;
        eng::Color3B m_color = eng::Color3B::WHITE;
        int m_sizeType = 2;
        bool m_presented = false;
        TargetCharacterLog* m_targetLog = nullptr;
        float m_startDelayTime = 0.0f;
        int m_removeFlag = 0;
    };

    // A value with the cards it goes between (not owned).
    class DamageSet {
    public:
        DamageSet(QuestCardSprite* attacker, QuestCardSprite* target, const DrawValueState& state)
            : m_attacker(attacker), m_target(target), m_state(state)
        {
        }
        QuestCardSprite* getAttacker() const { return m_attacker; }
        QuestCardSprite* getTarget() const { return m_target; }
        const DrawValueState& getState() const { return m_state; }

    private:
        QuestCardSprite* m_attacker;
        QuestCardSprite* m_target;
        DrawValueState m_state;
    };

    // A timed effect waiting for its start frame.
    struct sBuffPlayTimer {
        sBuffPlayTimer(int frameCount, const std::string& file, const std::string& animationName,
                       const eng::Vec2& where, bool isLast)
            : frames(frameCount), position(where), effectFile(file), animation(animationName), last(isLast)
        {
        }
        // Frames left before the start; 0 started at once; -1 once started.
        int frames;
        eng::Vec2 position;
        std::string effectFile;
        std::string animation;
        // Its end counts the value as finished.
        bool last;
    };

    // A treasure box in flight to its counter.
    struct sDropItems {
        sDropItems(VelkarisSprite* icon, int itemKind, int itemType, int itemCount, const eng::Vec2& target)
            : sprite(icon), kind(itemKind), type(itemType), count(itemCount), iconPosition(target)
        {
        }
        VelkarisSprite* sprite; // retained while queued
        int kind;               // 1 an item
        int type;               // 1 bronze, 2 silver, 3 gold
        int count;
        eng::Vec2 iconPosition;
    };

    // The process-wide instance, made on first use and never freed.
    static QuestAnimationModel* getInstance();
    // An engine-style instance of its own (nobody needs one).
    static QuestAnimationModel* create(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* selfCardModel,
                                       QuestCardModel* enemyCardModel, ActionCharacterLogSummary* summary,
                                       bool tutorial);

    QuestAnimationModel();
    ~QuestAnimationModel() override;
    using eng::Node::init;
    // Keeps the pointers (none owned), state 0, and makes the cut-in's shade,
    // banner and row labels on the layer (replacing an earlier playback's).
    // The value counts start again at 0, except that in the tutorial only
    // the first call resets them. Drops and timed effects left by a playback
    // that was given up (its layer gone) are forgotten.
    virtual bool init(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* selfCardModel,
                      QuestCardModel* enemyCardModel, ActionCharacterLogSummary* summary, bool tutorial);

    // Plays the log with the first card model of init as the acting side
    // (the wave model passes the acting side first for either side).
    void executeAnimationSelf();
    void executeAnimationEnemy();
    void executeBattleAction(QuestCardModel* acting, QuestCardModel* other);
    void executeBattleActionLoop(QuestCardModel* acting, QuestCardModel* other);
    // Issues the action's values by target group and plays the next action
    // 0.2 s later (0.15 s when it has no targets).
    void setBattleAction(QuestCardModel* acting, QuestCardModel* other, ActionCharacterLog* log, bool presented);
    void settingChainCutInAnimation(VelkarisSprite* cutInSprite, VelkarisSprite* flashSprite, eng::Label* rowLabel,
                                    float startDelay, float restDelay, const eng::Vec2& rowCentre,
                                    const eng::Vec2& flashTarget, eng::FiniteTimeAction* continuation,
                                    const std::string& chainSePath);
    // The acting card's flash; returns its length, 0.2 s.
    float setCardAppealAction(eng::Texture2D* texture, const eng::Vec2& position);
    // Target indexes by group id, groups in ascending order.
    static std::map<int, std::vector<int>> GroupIdSplitMap(TargetCharacterLogSummary* targets, int count);
    // An action that plays the sound (0 effect, 1 voice) when it runs;
    // nothing for an empty name.
    static eng::CallFunc* playSound(SOUND_TYPE type, const std::string& name);

    bool isAnimationFinished();
    // Once per frame from the wave model: starts the timed effects whose
    // start frame has come.
    void updateBuffPlayTimer(float dt);

    // --- values -------------------------------------------------------------------
    void drawBattleValue(ActionCharacterLog* log, const std::vector<DamageSet>& damageSets);
    void drawBattleValue(ActionCharacterLog* log, QuestCardSprite* attacker, QuestCardSprite* target,
                         const DrawValueState& state);
    void drawDamage(QuestCardSprite* target, const DrawValueState& state);

    // --- effects ------------------------------------------------------------------
    void showAttackStartEffect(ActionCharacterLog* log, QuestCardSprite* attacker, QuestCardSprite* target,
                               const DrawValueState& state);
    void showFromToEffect(ActionCharacterLog* log, QuestCardSprite* attacker, QuestCardSprite* target,
                          const DrawValueState& state);
    // For kind 3 directory and file are the effect file and the animation.
    void showHitEffect(int kind, const std::string& directory, const std::string& file, const std::string& sound,
                       const eng::Vec2& position, QuestCardSprite* target, const DrawValueState& state);
    // directory + file + ".plist" (kind 1) or ".ExportJson" (kind 2); "".
    static std::string getConnectFilePath(int kind, const std::string& directory, const std::string& file);
    static bool checkLinkPath(const std::string& path);
    // Each answers whether it will run next itself; moveTarget (0, 0) is no
    // move. An armature never runs next (its caller's wait does).
    bool playParticleEffect(const std::string& path, const std::string& sound, const eng::Vec2& position,
                            const eng::Vec2& moveTarget, eng::FiniteTimeAction* next);
    bool playSpriteEffect(const std::string& path, const std::string& name, const std::string& sound,
                          const eng::Vec2& position, const eng::Vec2& moveTarget, eng::FiniteTimeAction* next);
    bool playSsbpEffect(const std::string& effectFile, const std::string& animation, const std::string& sound,
                        const eng::Vec2& position, const eng::Vec2& moveTarget, eng::FiniteTimeAction* next);
    void playSsbpEffectEndFunc(fx::Player* player);
    void effectSequencesFinished();

    // --- timed effects and drops --------------------------------------------------
    bool playBuffEffect(QuestCardSprite* card, const eng::Vec2& position, TargetCharacterLog* targetLog);
    // The frame at which the effect ends, or -1 when its file cannot be
    // opened.
    int updateBuffState(QuestCardSprite* card, VarEffectStartSkillLog* effectLog, const eng::Vec2& position,
                        int startFrame, bool first, bool hideIcon, bool last);
    void SSCallbackFunc(fx::Player* player);
    void SSCallbackBuffEndFunc(fx::Player* player);
    bool popDropItem(const eng::Vec2& position, TargetCharacterLog* targetLog);
    void updateDropItemStatus(int kind, int type, int count);
    void updateDropGold(int gold);
    bool playGetDrapItemAnime();
    void testEffect();

    // --- what tests read ----------------------------------------------------------
    int getState() const { return m_state; }
    int getActionIndex() const { return m_actionIndex; }
    bool isAllIssued() const { return m_allIssued; }
    int getIssuedValueCount() const { return m_issuedValueCount; }
    int getFinishedValueCount() const { return m_finishedValueCount; }
    int getCriticalPositionIndex() const { return m_criticalPositionIndex; }
    int getBuffPlayTimerCount() const { return static_cast<int>(m_buffPlayTimers.size()); }
    const sBuffPlayTimer* getBuffPlayTimer(int index) const;
    int getDropItemCount() const { return static_cast<int>(m_dropItems.size()); }
    VelkarisSprite* getDimSprite() const { return m_dimSprite; }
    VelkarisSprite* getBannerBack() const { return m_bannerBack; }
    eng::Node* getBannerNode() const { return m_bannerNode; }
    eng::Label* getBannerLabel() const { return m_bannerLabel; }
    // Null outside 0..17.
    eng::Label* getRowLabel(int key) const;

private:
    void createPresentationNodes();
    void releasePresentationNodes();
    void forgetGivenUpDrops();
    void playChainCutIn(QuestCardModel* acting, QuestCardModel* other, ActionCharacterLog* log);
    void playSkillNamePlate(QuestCardModel* acting, QuestCardModel* other, ActionCharacterLog* log);
    void showRangeOverlay(ActionCharacterLog* log, int actingMassNo, bool heal);
    void shakeScreen();
    void afterValue(QuestCardSprite* target, const DrawValueState& state);
    void countValueFinished();
    QuestBattleModelDelegate* getDelegate() const;
    // Runs next on the layer after the wait that stands in for an effect
    // that did not play.
    void runFallback(float wait, eng::FiniteTimeAction* next);
    eng::Vec2 getLayerCentre() const;

    static QuestAnimationModel* m_instance;

    int m_state = STATE_IDLE;
    eng::Node* m_layer = nullptr;
    QuestMassNormalModel* m_questMassModel = nullptr;
    QuestCardModel* m_questCardSelfModel = nullptr;
    QuestCardModel* m_questCardEnemyModel = nullptr;
    ActionCharacterLogSummary* m_summary = nullptr;
    int m_actionIndex = 0;
    int m_criticalPositionIndex = 0;
    bool m_allIssued = false;
    int m_issuedValueCount = 0;
    int m_finishedValueCount = 0;
    bool m_tutorialCountersReset = false;
    // The presentation nodes, retained so that the next init can take them
    // off whatever layer they are on.
    VelkarisSprite* m_dimSprite = nullptr;
    VelkarisSprite* m_bannerBack = nullptr;
    eng::Node* m_bannerNode = nullptr;
    eng::Label* m_bannerLabel = nullptr;
    std::map<int, eng::Label*> m_rowLabels;
    std::vector<std::unique_ptr<sBuffPlayTimer>> m_buffPlayTimers;
    // The timed effect updateBuffState started at once, while playBuffEffect
    // still decides which effect counts the value.
    fx::Player* m_firstBuffPlayer = nullptr;
    std::vector<sDropItems> m_dropItems; // first in, first out
};

} // namespace velkaris
