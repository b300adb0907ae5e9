#pragma once

#include "battle/model/QuestBattleScriptBridge.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace eng {
class Layer;
class Ref;
} // namespace eng

namespace velkaris {

class ActionCharacterLogSummary;
class EnemyMoveLogSummary;
class LineNarrationLogSummary;
class QuestBattleModel;
class QuestMassNormalModel;
class TurnBehindLogSummary;
class VarEffectEndCharacterLogSummary;

// The one place where native code calls the battle scripts. Each operation
// calls one global that the loaded scripts define (LuaConnectionManager),
// hands it a new empty log summary, and returns the summary the script
// filled, or null after a script error: the error is logged as "Lua Execute
// Error <global>:<status> <message>" and kept as the error text until the
// next call. Nothing is thrown.
//
// Every summary made here, and everything the scripts add to it, is kept by
// BattleLogKeeper until the next battle's state opens: callers read the
// summaries they get and must not delete them.
//
// getInstance() is the manager native code uses; scripts may make and
// delete managers of their own, never this one. It is the wave model's
// QuestBattleScriptBridge: QuestBattleScriptBridge::setInstance(
// LuaBattleManager::getInstance()) wires it.
class LuaBattleManager final : public QuestBattleScriptBridge {
public:
    static LuaBattleManager* getInstance();
    LuaBattleManager() = default;

    std::string getLuaErrorMessage() const;
    // prefix + " " + status + " " + message.
    std::string getLuaErrorMessageCreate(std::string prefix, int status, std::string message) const;

    // The global "main" with the layer, the battle and the grid, before a
    // wave starts. Without a grid (the first wave's battle holds none yet)
    // the scripts get a grid all the same: every grid object works on the
    // one board.
    bool main(eng::Layer* layer, QuestBattleModel* questBattleModel, QuestMassNormalModel* questMassNormalModel);

    EnemyMoveLogSummary* createAiLogEnemyMove() override;
    EnemyMoveLogSummary* createAiLogEnemyMoveTutorial() override;
    // The flags reach the script as the integers 1 and 0.
    ActionCharacterLogSummary* createAiLogSelfAction(int kind, bool flag) override;
    ActionCharacterLogSummary* createAiLogSelfActionTutorial() override;
    ActionCharacterLogSummary* createAiLogEnemyAction(int kind, bool flag1, bool flag2) override;
    TurnBehindLogSummary* createTurnBehindAiLogSelfAction() override;
    TurnBehindLogSummary* createTurnBehindAiLogEnemyAction() override;
    VarEffectEndCharacterLogSummary* createVarEffectEndAiLogSelfAction() override;
    VarEffectEndCharacterLogSummary* createVarEffectEndAiLogEnemyAction() override;
    LineNarrationLogSummary* createNarrationLogSelfAction();
    LineNarrationLogSummary* createNarrationLogEnemyAction() override;

    // Development aids: "debugmain" with no argument (error texts of main),
    // and "test1" with a new grid (the error text is left as it is).
    bool debugMain();
    bool test();

    eng::Layer* getLayer() const { return m_layer; }
    QuestBattleModel* getQuestBattleModel() const { return m_questBattleModel; }
    QuestMassNormalModel* getQuestMassNormalModel() const { return m_questMassNormalModel; }

    // One value handed to a script global.
    struct Argument {
        enum class Kind { Object, EngineObject, Integer };
        Kind kind;
        void* pointer;
        const char* typeName;
        int number;

        static Argument object(void* value, const char* type) { return Argument{Kind::Object, value, type, 0}; }
        static Argument engineObject(eng::Ref* value, const char* type);
        static Argument integer(int value) { return Argument{Kind::Integer, nullptr, nullptr, value}; }
        static Argument flag(bool value) { return integer(value ? 1 : 0); }
    };

private:
    // Calls the global with the arguments; 0 or the failing status. On
    // failure logs and (when store) keeps the error text, both under the
    // name given (main's for debugmain).
    int call(const char* global, const char* name, std::vector<Argument> arguments, bool store);
    template <typename Summary>
    Summary* callWithSummary(const char* global, bool withManager, std::initializer_list<Argument> extra);

    eng::Layer* m_layer = nullptr;
    QuestBattleModel* m_questBattleModel = nullptr;
    QuestMassNormalModel* m_questMassNormalModel = nullptr;
    std::string m_luaErrorMessage;
};

} // namespace velkaris
