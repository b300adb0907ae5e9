#pragma once

#include "battle/script/BattleLogKeeper.h"
#include "battle/script/BattleScriptObjects.h"
#include "platform/script/LuaEngineBindings.h"

#include <lua.hpp>
#include <tolua++.h>

#include <cstddef>
#include <initializer_list>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace velkaris {

class ActionCharacterLogSummary;
class ChainImageLogSummary;
class ChainResultLogSummary;
class ChainSkillResultLogSummary;
class EnemyMoveLogSummary;
class LineNarrationLogSummary;
class LuaBattleManager;
class QuestBattleModel;
class QuestCardAbnormalStatus;
class QuestCardAbnormalStatusSummary;
class QuestCardModel;
class QuestCardNormalStatus;
class QuestCardNormalStatusSummary;
class QuestCardSkillDto;
class QuestCardSprite;
class QuestCardVarEffectStatus;
class QuestCardVarEffectStatusSummary;
class QuestMassNormalModel;
class QuestWaveModel;
class TargetCharacterLogSummary;
class TurnBehindCharacterLogSummary;
class TurnBehindLogSummary;
class VarEffectEndCharacterLogSummary;
class VarEffectEndSkillLogSummary;
class VarEffectStartSkillLogSummary;

// The name under which tolua++ knows a bound type. nilAsEmpty: a summary
// that a record points to; a script that passes nil for it gets an empty
// one, so every record carries a list (possibly empty) for its readers.
template <typename T>
struct BattleScriptType;

#define VELKARIS_SCRIPT_TYPE(Class, Name, NilAsEmpty)                                                                \
    template <>                                                                                                       \
    struct BattleScriptType<Class> {                                                                                  \
        static constexpr const char* name = Name;                                                                     \
        static constexpr bool nilAsEmpty = NilAsEmpty;                                                                \
    };

VELKARIS_SCRIPT_TYPE(ActionCharacterLogSummary, "velkaris::ActionCharacterLogSummary", false)
VELKARIS_SCRIPT_TYPE(ChainImageLogSummary, "velkaris::ChainImageLogSummary", true)
VELKARIS_SCRIPT_TYPE(ChainResultLogSummary, "velkaris::ChainResultLogSummary", false)
VELKARIS_SCRIPT_TYPE(ChainSkillResultLogSummary, "velkaris::ChainSkillResultLogSummary", true)
VELKARIS_SCRIPT_TYPE(EnemyMoveLogSummary, "velkaris::EnemyMoveLogSummary", false)
VELKARIS_SCRIPT_TYPE(LineNarrationLogSummary, "velkaris::LineNarrationLogSummary", false)
VELKARIS_SCRIPT_TYPE(LuaBattleManager, "velkaris::LuaBattleManager", false)
VELKARIS_SCRIPT_TYPE(QuestBattleModel, "velkaris::QuestBattleModel", false)
VELKARIS_SCRIPT_TYPE(QuestCardAbnormalStatus, "velkaris::QuestCardAbnormalStatus", false)
VELKARIS_SCRIPT_TYPE(QuestCardAbnormalStatusSummary, "velkaris::QuestCardAbnormalStatusSummary", false)
VELKARIS_SCRIPT_TYPE(QuestCardModel, "velkaris::QuestCardModel", false)
VELKARIS_SCRIPT_TYPE(QuestCardNormalStatus, "velkaris::QuestCardNormalStatus", false)
VELKARIS_SCRIPT_TYPE(QuestCardNormalStatusSummary, "velkaris::QuestCardNormalStatusSummary", false)
VELKARIS_SCRIPT_TYPE(QuestCardSkillDto, "velkaris::QuestCardSkillDto", false)
VELKARIS_SCRIPT_TYPE(QuestCardSprite, "velkaris::QuestCardSprite", false)
VELKARIS_SCRIPT_TYPE(QuestCardVarEffectStatus, "velkaris::QuestCardVarEffectStatus", false)
VELKARIS_SCRIPT_TYPE(QuestCardVarEffectStatusSummary, "velkaris::QuestCardVarEffectStatusSummary", false)
VELKARIS_SCRIPT_TYPE(QuestMassNormalModel, "velkaris::QuestMassNormalModel", false)
VELKARIS_SCRIPT_TYPE(QuestWaveModel, "velkaris::QuestWaveModel", false)
VELKARIS_SCRIPT_TYPE(TargetCharacterLogSummary, "velkaris::TargetCharacterLogSummary", true)
VELKARIS_SCRIPT_TYPE(TurnBehindCharacterLogSummary, "velkaris::TurnBehindCharacterLogSummary", true)
VELKARIS_SCRIPT_TYPE(TurnBehindLogSummary, "velkaris::TurnBehindLogSummary", false)
VELKARIS_SCRIPT_TYPE(VarEffectEndCharacterLogSummary, "velkaris::VarEffectEndCharacterLogSummary", false)
VELKARIS_SCRIPT_TYPE(VarEffectEndSkillLogSummary, "velkaris::VarEffectEndSkillLogSummary", true)
VELKARIS_SCRIPT_TYPE(VarEffectStartSkillLogSummary, "velkaris::VarEffectStartSkillLogSummary", true)
VELKARIS_SCRIPT_TYPE(std::vector<int>, "vector<int>", false)
VELKARIS_SCRIPT_TYPE(std::vector<std::string>, "vector<string>", false)
VELKARIS_SCRIPT_TYPE(std::vector<QuestCardSprite*>, "vector<velkaris::QuestCardSprite*>", false)
VELKARIS_SCRIPT_TYPE(std::vector<QuestCardSkillDto*>, "vector<velkaris::QuestCardSkillDto*>", false)

#undef VELKARIS_SCRIPT_TYPE

// The frame of every binding module of the battle scripts, in the tolua++
// way: registration, the checks of an entry's whole argument list, the
// conversions, the two error texts and the pushes. An entry is registered
// as a closure with kEntryUpvalues upvalues (the k...Upvalue constants
// below): the metatable of the type its 'self' must have (kept there by its
// first call), its script name, the native name that the 'self' error gives
// when it differs, and what it remembers of its answers and its first 'self';
// so one wrapper serves every entry of its shape.
class BattleScriptBinding {
public:
    struct Entry {
        const char* name;
        lua_CFunction function;
        // The name of the 'self' error when it is not the entry's.
        const char* nativeName = nullptr;
    };

    // --- registration --------------------------------------------------------
    // tolua_open, the type names, the global table and (unless global) the
    // module "velkaris".
    static void beginModule(lua_State* L, std::initializer_list<const char*> types, bool global = false);
    // The class (base "") and its table; null collector: no construction.
    static void beginClass(lua_State* L, const char* name, const char* type, lua_CFunction collector);
    static void entries(lua_State* L, std::initializer_list<Entry> list);
    static void constant(lua_State* L, const char* name, double value);
    static void endClass(lua_State* L);
    // Leaves the module and the global table; answers 1.
    static int endModule(lua_State* L, bool global = false);

    // --- errors (they do not return) -----------------------------------------
    // "#ferror in function '<entry>'.", which tolua++ expands to name the
    // argument that failed.
    static int argumentError(lua_State* L, tolua_Error* error);
    static int argumentError(lua_State* L, tolua_Error* error, const char* name);
    // "invalid 'self' in function '<native name>'".
    static int selfError(lua_State* L);
    static int selfError(lua_State* L, const char* name);
    // Any other refusal, with the entry's name.
    static int refuse(lua_State* L, const char* reason);

    // --- arguments and results -----------------------------------------------
    template <typename T>
    struct Arg;
    template <typename T>
    struct Result;

    // The text of a string argument; "" for nil.
    static std::string toText(lua_State* L, int index);

    // tolua++'s checks with a fast way in: an object under exactly its
    // type's metatable, a number, nothing past the last argument pass at
    // once; anything else is tolua++'s own check, with its error.
    static bool isType(lua_State* L, int index, const char* type, tolua_Error* error)
    {
        return eng::LuaEngineBindings::hasLiteralType(L, index, type) || tolua_isusertype(L, index, type, 0, error) != 0;
    }
    static bool isNumber(lua_State* L, int index, tolua_Error* error)
    {
        return lua_type(L, index) == LUA_TNUMBER || tolua_isnumber(L, index, 0, error) != 0;
    }
    static bool isNoObject(lua_State* L, int index, tolua_Error* error)
    {
        return lua_gettop(L) < index || tolua_isnoobj(L, index, error) != 0;
    }
    // isType of the object at position 1 for an entry registered by
    // entries(): its metatable is compared with the one the entry kept on
    // its first call, with no look-up; otherwise as isType, keeping the
    // type's metatable when it has exactly that one.
    static bool isSelfType(lua_State* L, const char* type, tolua_Error* error)
    {
        if (lua_getmetatable(L, 1)) {
            const bool same = lua_rawequal(L, -1, lua_upvalueindex(kSelfTypeUpvalue)) != 0;
            lua_pop(L, 1);
            if (same) {
                return true;
            }
        }
        if (eng::LuaEngineBindings::hasLiteralType(L, 1, type)) {
            keepSelfType(L, type);
            return true;
        }
        return tolua_isusertype(L, 1, type, 0, error) != 0;
    }

    // --- entries ---------------------------------------------------------------
    // A member function of the class bound at position 1, its parameters
    // after it; After (if any) runs on the state and the object after the
    // call.
    template <auto Function, auto After = nullptr>
    static int member(lua_State* L);
    // The same for a member function that a base of the bound class
    // declares: the object is checked and taken as Bound.
    template <typename Bound, auto Function, auto After = nullptr>
    static int memberOf(lua_State* L);
    // Two member functions of one class registered under one name: Later
    // answers when its checks pass, else the call goes to Earlier unchanged.
    template <auto Later, auto Earlier>
    static int overload(lua_State* L);
    // A function called on the class table with no further argument.
    template <typename Class, auto Function>
    static int classFunction(lua_State* L);
    // A summary's create: a new summary kept for the battle, not collected.
    template <typename Summary>
    static int create(lua_State* L);

    // "new", "new_local", ".call", "delete" and the collector of a class
    // whose scripts may make objects.
    template <typename T>
    static void constructionEntries(lua_State* L);
    template <typename T>
    static int collect(lua_State* L);
    // Makes the list type's collector free the copies that list results
    // keep in their userdata's block; once, after the class is registered.
    template <typename E>
    static void collectListsInPlace(lua_State* L);

private:
    BattleScriptBinding() = delete;

    static const char* upvalueName(lua_State* L, int upvalue);

    // The upvalues of an entry.
    static constexpr int kSelfTypeUpvalue = 1;
    static constexpr int kNameUpvalue = 2;
    static constexpr int kNativeNameUpvalue = 3;
    // What an entry remembers of its answers: the userdata of the objects
    // of the battle's own it answered, by address ([1]: the metatable they
    // were answered under), and the last one it remembered (answered again
    // with one comparison, as an entry answering one object always is);
    // or (an entry answering lists of engine objects) the bytes of the last
    // list.
    static constexpr int kAnswersUpvalue = 4;
    static constexpr int kLastAnswerUpvalue = 5;
    static constexpr int kLastListUpvalue = 5;
    // An entry answering lists keeps their type's metatable here.
    static constexpr int kListTypeUpvalue = 4;
    // The first userdata a member entry took as its 'self' under exactly
    // the kept type, taken again with one comparison, and held (as the
    // answers are) until the state closes: at most one script's own object
    // per entry waits for that.
    static constexpr int kFirstSelfUpvalue = 6;
    // The addresses the way in compares with, so that it compares without
    // a call of the Lua C interface for each: the first 'self' userdata's
    // block and the kept metatable (both held by the upvalues above, so
    // neither address can be another object's while the entry lives).
    static constexpr int kWayInUpvalue = 7;
    static constexpr int kEntryUpvalues = 7;
    struct WayIn {
        const void* firstSelf = nullptr;
        const void* selfType = nullptr;
    };
    // Pushes the metatable of the entry's list type (kept after the first
    // look-up); false (nothing pushed) for a type the state does not know.
    static bool pushListType(lua_State* L, const char* type);
    // Pushes the userdata remembered for the object while it still holds
    // it; false (nothing pushed) else.
    static bool pushAnswer(lua_State* L, void* object);
    // The object answered and its userdata (on top) are remembered when the
    // userdata is unmarked (the battle's own: no collector, not a part) and
    // has exactly the type's metatable.
    static void rememberAnswer(lua_State* L, void* object, const char* type);
    static void forgetAnswer(lua_State* L, void* object);
    // The bytes of the last list answered (its element pointers).
    static bool isLastList(lua_State* L, const void* elements, std::size_t bytes);
    static void rememberList(lua_State* L, const void* elements, std::size_t bytes);
    // Keeps the type's metatable for the way in of memberOf.
    static void keepSelfType(lua_State* L, const char* type);

    // A list result's userdata: tolua++'s box (pointing at the list) and
    // the list itself.
    template <typename E>
    struct InlineList {
        void* box;
        std::vector<E> list;
    };
    template <typename E>
    static int collectList(lua_State* L);

    template <typename M>
    struct Method;

    template <typename Class, typename Args, std::size_t... I>
    static bool checkMember(lua_State* L, tolua_Error* error, std::index_sequence<I...>);
    template <typename Args, std::size_t... I>
    static bool checkArguments(lua_State* L, tolua_Error* error, std::index_sequence<I...>);
    template <auto Function, typename Self, std::size_t... I>
    static int call(lua_State* L, Self* self, std::index_sequence<I...>);
    // The way in of a member entry for a call with its count of values
    // (expected): the object of the userdata at position 1 when that is the
    // entry's first 'self', or has exactly the metatable the entry kept
    // (left on the stack above the arguments); else null, with the stack as
    // it was. One function for every entry, so that the code a turn runs
    // through stays small.
    static void* takeSelf(lua_State* L, int expected);
    // The way in of a member entry off its fast path: tolua++'s checks of
    // the whole call (raising their errors), then the object. Kept out of
    // line, so that each entry's own code stays small.
    template <typename Class, typename Args, std::size_t... I>
    [[gnu::noinline]] static Class* enterChecked(lua_State* L, std::index_sequence<I...>);

    template <typename T>
    struct IsList : std::false_type {};
    template <typename E>
    struct IsList<std::vector<E>> : std::true_type {};
    // A list answers no parts: its userdata needs no mark.
    template <typename T>
    static void markMade(lua_State* L)
    {
        if constexpr (!IsList<T>::value) {
            BattleScriptObjects::markScriptMade(L, -1);
        }
    }

    template <typename T>
    static int newEntry(lua_State* L);
    template <typename T>
    static int newLocalEntry(lua_State* L);
    template <typename T>
    static int deleteEntry(lua_State* L);
};

// --- argument kinds --------------------------------------------------------------

template <>
struct BattleScriptBinding::Arg<int> {
    static bool check(lua_State* L, int i, tolua_Error* e) { return isNumber(L, i, e); }
    static int get(lua_State* L, int i) { return eng::LuaEngineBindings::numberToInt(tolua_tonumber(L, i, 0)); }
};

template <>
struct BattleScriptBinding::Arg<float> {
    static bool check(lua_State* L, int i, tolua_Error* e) { return isNumber(L, i, e); }
    static float get(lua_State* L, int i) { return eng::LuaEngineBindings::numberToFloat(tolua_tonumber(L, i, 0)); }
};

template <>
struct BattleScriptBinding::Arg<std::string> {
    static bool check(lua_State* L, int i, tolua_Error* e) { return tolua_isstring(L, i, 0, e) != 0; }
    static std::string get(lua_State* L, int i) { return toText(L, i); }
};

template <typename T>
struct BattleScriptBinding::Arg<T*> {
    static bool check(lua_State* L, int i, tolua_Error* e) { return isType(L, i, BattleScriptType<T>::name, e); }
    static T* get(lua_State* L, int i)
    {
        T* object = static_cast<T*>(tolua_tousertype(L, i, nullptr));
        if constexpr (BattleScriptType<T>::nilAsEmpty) {
            if (object == nullptr) {
                BattleScriptObjects::charge(L, sizeof(T));
                object = BattleLogKeeper::getInstance()->keep(T::create());
            }
        }
        return object;
    }
};

// A list taken by value: never nil, and a copy; a list the script deleted
// reads as empty.
template <typename E>
struct BattleScriptBinding::Arg<std::vector<E>> {
    static bool check(lua_State* L, int i, tolua_Error* e)
    {
        const char* type = BattleScriptType<std::vector<E>>::name;
        return eng::LuaEngineBindings::hasLiteralType(L, i, type)
               || (tolua_isvaluenil(L, i, e) == 0 && tolua_isusertype(L, i, type, 0, e) != 0);
    }
    static std::vector<E> get(lua_State* L, int i)
    {
        const auto* list = static_cast<const std::vector<E>*>(tolua_tousertype(L, i, nullptr));
        return list != nullptr ? *list : std::vector<E>();
    }
};

// --- result kinds ----------------------------------------------------------------

template <>
struct BattleScriptBinding::Result<int> {
    static void push(lua_State* L, int value, int /*self*/) { lua_pushnumber(L, static_cast<lua_Number>(value)); }
};

template <>
struct BattleScriptBinding::Result<bool> {
    static void push(lua_State* L, bool value, int /*self*/) { tolua_pushboolean(L, value ? 1 : 0); }
};

template <>
struct BattleScriptBinding::Result<std::string> {
    static void push(lua_State* L, const std::string& value, int /*self*/) { tolua_pushstring(L, value.c_str()); }
};

// The object itself, not collected: it stays its owner's (an engine object
// is kept for the scripts until the state closes). A part of a script-made
// object keeps that object alive. An entry remembers the objects of the
// battle's own it answered (and their userdata, held until the state
// closes): answering one again, it pushes that userdata at once, already
// kept, as long as it still holds the object under the type.
template <typename T>
struct BattleScriptBinding::Result<T*> {
    static void push(lua_State* L, T* value, int self)
    {
        if (value != nullptr && pushAnswer(L, value)) {
            if (self != 0 && BattleScriptObjects::anchorPart(L, self)) {
                forgetAnswer(L, value);
            }
            return;
        }
        if constexpr (std::is_base_of_v<eng::Ref, T>) {
            BattleScriptObjects::keep(L, value);
        }
        BattleScriptObjects::push(L, value, BattleScriptType<T>::name, self);
        rememberAnswer(L, value, BattleScriptType<T>::name);
    }
};

// A list result: a new copy, which the collector frees; the engine objects
// it names are kept as above (an entry remembers the objects of the last
// list it answered, all kept already: the same list again keeps nothing).
// The copy lives in its userdata's own block (one allocation, no entry in
// tolua++'s table of collected objects); the list type's collector frees
// such a copy in place.
template <typename E>
struct BattleScriptBinding::Result<std::vector<E>> {
    static void push(lua_State* L, std::vector<E> value, int /*self*/)
    {
        if constexpr (std::is_pointer_v<E> && std::is_base_of_v<eng::Ref, std::remove_pointer_t<E>>) {
            const void* elements = value.data();
            if (!isLastList(L, elements, value.size() * sizeof(E))) {
                BattleScriptObjects::keepAll(L, value);
                rememberList(L, elements, value.size() * sizeof(E));
            }
        }
        auto* block = static_cast<InlineList<E>*>(lua_newuserdata(L, sizeof(InlineList<E>)));
        block->box = nullptr;
        if (!pushListType(L, BattleScriptType<std::vector<E>>::name)) {
            lua_pop(L, 1);
            lua_pushnil(L);
            return;
        }
        BattleScriptObjects::charge(L, BattleScriptObjects::footprint(value));
        block->box = new (&block->list) std::vector<E>(std::move(value));
        lua_setmetatable(L, -2);
        lua_pushvalue(L, TOLUA_NOPEER);
        lua_setfenv(L, -2);
    }
};

// The collector of a list type: a copy in its userdata's block is freed in
// place; any other list goes to tolua++'s collector (upvalue). Every
// userdata of the type starts with its box; only a copy's box points into
// its own block (tolua++'s point at objects allocated apart).
template <typename E>
int BattleScriptBinding::collectList(lua_State* L)
{
    auto* block = static_cast<InlineList<E>*>(lua_touserdata(L, 1));
    if (block != nullptr && block->box == static_cast<void*>(&block->list)) {
        auto* list = static_cast<std::vector<E>*>(block->box);
        BattleScriptObjects::refund(L, BattleScriptObjects::footprint(*list));
        block->box = nullptr;
        list->~vector();
        return 0;
    }
    if (lua_isfunction(L, lua_upvalueindex(1))) {
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_insert(L, 1);
        lua_call(L, lua_gettop(L) - 1, 0);
    }
    return 0;
}

template <typename E>
void BattleScriptBinding::collectListsInPlace(lua_State* L)
{
    if (!eng::LuaEngineBindings::pushLiteralTypeMetatable(L, BattleScriptType<std::vector<E>>::name)) {
        return;
    }
    lua_pushliteral(L, "__gc");
    lua_pushliteral(L, "__gc");
    lua_rawget(L, -3);
    // A module registered again finds its collector in place already.
    if (lua_tocfunction(L, -1) == collectList<E>) {
        lua_pop(L, 3);
        return;
    }
    lua_pushcclosure(L, collectList<E>, 1);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

// --- entries -----------------------------------------------------------------------

template <typename C, typename R, typename... A>
struct BattleScriptBinding::Method<R (C::*)(A...)> {
    using Class = C;
    using Return = R;
    using Args = std::tuple<std::decay_t<A>...>;
    static constexpr std::size_t count = sizeof...(A);
};

template <typename C, typename R, typename... A>
struct BattleScriptBinding::Method<R (C::*)(A...) const> : BattleScriptBinding::Method<R (C::*)(A...)> {};

template <typename R, typename... A>
struct BattleScriptBinding::Method<R (*)(A...)> {
    using Class = void;
    using Return = R;
    using Args = std::tuple<std::decay_t<A>...>;
    static constexpr std::size_t count = sizeof...(A);
};

template <typename Args, std::size_t... I>
bool BattleScriptBinding::checkArguments([[maybe_unused]] lua_State* L, [[maybe_unused]] tolua_Error* error,
                                         std::index_sequence<I...>)
{
    return (true && ... && Arg<std::tuple_element_t<I, Args>>::check(L, static_cast<int>(2 + I), error));
}

template <typename Class, typename Args, std::size_t... I>
bool BattleScriptBinding::checkMember(lua_State* L, tolua_Error* error, std::index_sequence<I...>)
{
    return isType(L, 1, BattleScriptType<Class>::name, error)
           && (Arg<std::tuple_element_t<I, Args>>::check(L, static_cast<int>(2 + I), error) && ...)
           && isNoObject(L, static_cast<int>(2 + sizeof...(I)), error);
}

template <auto Function, typename Self, std::size_t... I>
int BattleScriptBinding::call(lua_State* L, Self* self, std::index_sequence<I...>)
{
    using M = Method<decltype(Function)>;
    // Braced: the arguments are converted left to right.
    typename M::Args args{Arg<std::tuple_element_t<I, typename M::Args>>::get(L, static_cast<int>(2 + I))...};
    if constexpr (std::is_void_v<typename M::Return>) {
        if constexpr (std::is_void_v<typename M::Class>) {
            Function(std::get<I>(args)...);
        } else {
            (self->*Function)(std::get<I>(args)...);
        }
        return 0;
    } else {
        if constexpr (std::is_void_v<typename M::Class>) {
            Result<std::decay_t<typename M::Return>>::push(L, Function(std::get<I>(args)...), 0);
        } else {
            Result<std::decay_t<typename M::Return>>::push(L, (self->*Function)(std::get<I>(args)...), 1);
        }
        return 1;
    }
}

template <typename Class, typename Args, std::size_t... I>
Class* BattleScriptBinding::enterChecked(lua_State* L, std::index_sequence<I...> arguments)
{
    tolua_Error error;
    if (!checkMember<Class, Args>(L, &error, arguments)) {
        argumentError(L, &error);
    }
    auto* self = static_cast<Class*>(tolua_tousertype(L, 1, nullptr));
    if (self == nullptr) {
        selfError(L);
    }
    keepSelfType(L, BattleScriptType<Class>::name);
    return self;
}

template <auto Function, auto After>
int BattleScriptBinding::member(lua_State* L)
{
    return memberOf<typename Method<decltype(Function)>::Class, Function, After>(L);
}

template <typename Class, auto Function, auto After>
int BattleScriptBinding::memberOf(lua_State* L)
{
    using M = Method<decltype(Function)>;
    constexpr auto arguments = std::make_index_sequence<M::count>();
    tolua_Error error;
    Class* self = nullptr;
    // The way in for a call on an object of exactly the type, with its
    // arguments and no more.
    const int expected = static_cast<int>(1 + M::count);
    void* object = takeSelf(L, expected);
    if (object != nullptr) {
        if (checkArguments<typename M::Args>(L, &error, arguments)) {
            self = static_cast<Class*>(object);
        } else {
            lua_settop(L, expected);
        }
    }
    if (self == nullptr) {
        self = enterChecked<Class, typename M::Args>(L, arguments);
    }
    // Called on the class that declares it: GCC's optimiser otherwise
    // reads a base's member pointer on the bound class as type punning.
    typename M::Class* declaring = self;
    const int results = call<Function>(L, declaring, arguments);
    if constexpr (!std::is_same_v<decltype(After), std::nullptr_t>) {
        After(L, self);
    }
    return results;
}

template <auto Later, auto Earlier>
int BattleScriptBinding::overload(lua_State* L)
{
    using M = Method<decltype(Later)>;
    using Class = typename M::Class;
    // One closure, so one kept 'self' type and last answer for both.
    static_assert(std::is_same_v<Class, typename Method<decltype(Earlier)>::Class>);
    static_assert(std::is_same_v<typename M::Return, typename Method<decltype(Earlier)>::Return>);
    tolua_Error error;
    if (!checkMember<Class, typename M::Args>(L, &error, std::make_index_sequence<M::count>())) {
        return member<Earlier>(L);
    }
    auto* self = static_cast<Class*>(tolua_tousertype(L, 1, nullptr));
    if (self == nullptr) {
        return selfError(L);
    }
    return call<Later>(L, self, std::make_index_sequence<M::count>());
}

template <typename Class, auto Function>
int BattleScriptBinding::classFunction(lua_State* L)
{
    tolua_Error error;
    if (tolua_isusertable(L, 1, BattleScriptType<Class>::name, 0, &error) == 0 || tolua_isnoobj(L, 2, &error) == 0) {
        return argumentError(L, &error);
    }
    return call<Function, void>(L, nullptr, std::make_index_sequence<0>());
}

template <typename Summary>
int BattleScriptBinding::create(lua_State* L)
{
    tolua_Error error;
    if (tolua_isusertable(L, 1, BattleScriptType<Summary>::name, 0, &error) == 0 || tolua_isnoobj(L, 2, &error) == 0) {
        return argumentError(L, &error);
    }
    // Kept for the battle: it counts against the state's memory bound.
    BattleScriptObjects::charge(L, sizeof(Summary));
    Summary* summary = BattleLogKeeper::getInstance()->keep(Summary::create());
    BattleScriptObjects::push(L, summary, BattleScriptType<Summary>::name);
    return 1;
}

template <typename T>
int BattleScriptBinding::newEntry(lua_State* L)
{
    tolua_Error error;
    if (tolua_isusertable(L, 1, BattleScriptType<T>::name, 0, &error) == 0 || tolua_isnoobj(L, 2, &error) == 0) {
        return argumentError(L, &error, "new");
    }
    BattleScriptObjects::charge(L, sizeof(T));
    T* object = new T();
    BattleScriptObjects::adopt(L, object, BattleScriptObjects::kindOf<T>());
    tolua_pushusertype(L, object, BattleScriptType<T>::name);
    markMade<T>(L);
    return 1;
}

template <typename T>
int BattleScriptBinding::newLocalEntry(lua_State* L)
{
    tolua_Error error;
    if (tolua_isusertable(L, 1, BattleScriptType<T>::name, 0, &error) == 0 || tolua_isnoobj(L, 2, &error) == 0) {
        return argumentError(L, &error, "new");
    }
    BattleScriptObjects::charge(L, sizeof(T));
    T* object = new T();
    tolua_pushusertype(L, object, BattleScriptType<T>::name);
    BattleScriptObjects::collect(L, -1);
    markMade<T>(L);
    return 1;
}

template <typename T>
int BattleScriptBinding::deleteEntry(lua_State* L)
{
    tolua_Error error;
    if (tolua_isusertype(L, 1, BattleScriptType<T>::name, 0, &error) == 0 || tolua_isnoobj(L, 2, &error) == 0) {
        return argumentError(L, &error, "delete");
    }
    if (tolua_tousertype(L, 1, nullptr) == nullptr) {
        return selfError(L, "delete");
    }
    void* object = tolua_tousertype(L, 1, nullptr);
    const BattleScriptObjects::Kind* kind = BattleScriptObjects::disown(L, 1);
    if (kind == nullptr) {
        return refuse(L, "the object is not the script's own (only what 'new' made may be deleted)");
    }
    BattleScriptObjects::destroy(L, object, kind);
    return 0;
}

template <typename T>
int BattleScriptBinding::collect(lua_State* L)
{
    void* object = tolua_tousertype(L, 1, nullptr);
    if (object != nullptr) {
        BattleScriptObjects::destroy(L, object, BattleScriptObjects::kindOf<T>());
    }
    return 0;
}

template <typename T>
void BattleScriptBinding::constructionEntries(lua_State* L)
{
    entries(L, {
                   {"new", newEntry<T>},
                   {"new_local", newLocalEntry<T>},
                   {".call", newLocalEntry<T>},
                   {"delete", deleteEntry<T>},
               });
}

} // namespace velkaris
